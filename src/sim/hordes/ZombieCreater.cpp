/*
 * Waits out a delay, then creates a row of zombies from the listed kinds and passes them to the
 * manager on the parent object. `OnWake` finds that manager and `OnStart` registers with it; from
 * then on the manager's updates drive the delay, the spawning and the zombies.
 */
#include "sim/hordes/ZombieCreater.h"

#include "core/logging/LOG.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/types/Describe.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "sim/hordes/ZombieManager.h"
#include "sim/hordes/ZombieObject.h"

namespace orrin {

void ZombieCreater::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("model", &Data::model)
        .Field("SpeedRange", &Data::SpeedRange)
        .Field("count", &Data::count)
        .Field("Color", &Data::Color)
        .Field("isDie", &Data::isDie)
        .Field("DieDelay", &Data::DieDelay)
        .Field("matID", &Data::matID);
}

void ZombieCreater::Describe(TypeBuilder<ZombieCreater>& type) {
    type.Field("delayTime", &ZombieCreater::delayTime)
        .Field("interval", &ZombieCreater::interval)
        .Field("targetDis", &ZombieCreater::targetDis)
        .Field("Scale", &ZombieCreater::Scale)
        .Field("schema", &ZombieCreater::schema)
        .Field("dataList", &ZombieCreater::dataList)
        .Field("killData", &ZombieCreater::killData)
        .Field("effectPrefab", &ZombieCreater::effectPrefab);
}

void ZombieCreater::OnUpdate(float deltaTime) {
    timeLen -= deltaTime;
    // The flag is set only once the delay has run out, because the exchange is not reached before
    // that.
    if (timeLen <= 0 && !std::exchange(m_IsCreated, true)) {
        Spawn();
    }
    for (const std::shared_ptr<ZombieObject>& zombie : m_TotalObjects) {
        zombie->Update(deltaTime);
    }
}

void ZombieCreater::OnPause() const {
    std::ranges::for_each(m_TotalObjects, &ZombieObject::OnPause);
}

void ZombieCreater::OnWake() {
    const Ref<Transform> parent = transform()->parent();
    m_ZombieManager = parent ? parent->GetComponent<ZombieManager>() : nullptr;
}

void ZombieCreater::OnStart() {
    if (!m_ZombieManager) {
        LOG::ERROR("The parent of the spawner " + name() + " has no ZombieManager.", this);
        return;
    }
    timeLen = delayTime;
    // Every kind left has at least one zombie, which the sum below and `DrawKind` rely on.
    std::erase_if(dataList, [](const Data& kind) { return kind.count <= 0; });
    for (const Data& kind : dataList) {
        // The total stops at the greatest `int32_t` instead of overflowing: after 2,000,000,000, a
        // further 1,000,000,000 adds only 147,483,647.
        m_Count += std::min(kind.count, INT32_MAX - m_Count);
    }
    m_ZombieManager->AddCreater(this);
}

void ZombieCreater::Spawn() {
    Random& random = Random::Shared();
    const int32_t effectBearer = random.NextInt(m_Count);
    for (int32_t index = 0; index < m_Count && !dataList.empty(); ++index) {
        const Data kind = DrawKind();
        const float spacing = random.NextFloat(interval.x, interval.y);
        ORCA::AgentSchema agent = schema;
        agent.speed = random.NextFloat(kind.SpeedRange.x, kind.SpeedRange.y);

        // Even indices go left and odd ones right. A spacing of 2 gives -1, 2, -3, 4, so zombies
        // on one side stand one spacing apart. The spacing is drawn for each zombie, so real gaps
        // vary.
        const float offset = static_cast<float>(index + 1) * spacing * (index % 2 == 0 ? -0.5f : 0.5f);
        const float3 position = transform()->position() + transform()->right() * offset;
        if (auto zombie = ZombieObject::Create(m_ZombieManager, index, transform(), kind, agent, position, targetDis,
                                               Scale, killData, index == effectBearer ? effectPrefab : nullptr)) {
            m_TotalObjects.push_back(std::move(zombie));
        }
    }
    m_ZombieManager->AddRange(m_TotalObjects);
}

ZombieCreater::Data ZombieCreater::DrawKind() {
    // The draw is among kinds, not zombies: with counts of 5 and 1, both kinds are equally likely
    // at first. The list must not be empty, which the loop in `Spawn` checks.
    const auto drawn = dataList.begin() + Random::Shared().NextInt(static_cast<int32_t>(dataList.size()));
    // Copied before the count drops, and because erasing would leave `drawn` invalid.
    Data kind = *drawn;
    if (--drawn->count <= 0) {
        dataList.erase(drawn);
    }
    return kind;
}

} // namespace orrin
