/*
 * Lets a timeline clip run a horde: the track supplies the parent, the first play clones the
 * prefab, and each processed frame updates the clone until it is time to kill it.
 */
#include "sim/hordes/ZombieCreaterTrack.h"

#include "core/util/OrrinExtUtil.h"
#include "sim/hordes/ZombieManager.h"

namespace orrin {

void ZombieCreaterBehaviour::Describe(TypeBuilder<ZombieCreaterBehaviour>& type) {
    type.Field("zombiePrefab", &ZombieCreaterBehaviour::zombiePrefab);
}

void ZombieCreaterBehaviour::OnPlay() {
    if (!std::exchange(m_IsEnter, true) && zombiePrefab) {
        m_ZombieManager = OrrinExtUtil::Clone(zombiePrefab->root()->GetComponent<ZombieManager>(), root);
    }
}

void ZombieCreaterBehaviour::OnProcess(const ClipFrame& frame) {
    if (m_ZombieManager) {
        m_ZombieManager->OnUpdate(frame.deltaTime);
    }
    // A clip of 10 seconds kills the horde at 7, which leaves the manager its dying time. The
    // reference is tested again because the update above can destroy the horde.
    if (m_ZombieManager && !m_ZombieManager->isKill() && frame.time >= frame.duration - ZombieManager::k_DyingSeconds) {
        m_ZombieManager->Kill();
    }
}

void ZombieCreaterBehaviour::OnPause() {
    if (m_ZombieManager) {
        m_ZombieManager->OnPause();
    }
}

void ZombieCreaterTrack::PrepareClip(Ref<SceneObject> owner, const TimelineClip& clip) {
    if (const AssetRef<ZombieCreaterClip> horde = clip.asset.As<ZombieCreaterClip>()) {
        horde->param.root = owner->transform();
    }
}

} // namespace orrin
