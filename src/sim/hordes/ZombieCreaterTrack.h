#pragma once

#include "engine/anim/timeline/ClipOf.h"
#include "engine/scene/SceneTemplate.h"

namespace orrin {

class ZombieManager;

/// Clones a horde when its clip first plays, drives it, and kills it three seconds before the clip ends.
class ZombieCreaterBehaviour final : public ClipBehaviour {
public:
    static void Describe(TypeBuilder<ZombieCreaterBehaviour>& type);

    void OnPlay() override;
    void OnProcess(const ClipFrame& frame) override;
    void OnPause() override;

    /// With a `ZombieManager` on its root.
    AssetRef<SceneTemplate> zombiePrefab;
    /// The horde's parent, which the track supplies.
    Ref<Transform> root;

private:
    Ref<ZombieManager> m_ZombieManager;
    bool m_IsEnter = false;
};

class ZombieCreaterClip final : public ClipOf<ZombieCreaterBehaviour> {};

class ZombieCreaterTrack final : public TimelineTrack {
public:
    void PrepareClip(Ref<SceneObject> owner, const TimelineClip& clip) override;
};

} // namespace orrin
