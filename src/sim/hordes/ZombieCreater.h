#pragma once

#include "engine/scene/Asset.h"
#include "sim/crowd/Agent.h"
#include "sim/hordes/ZombieKill.h"

namespace orrin::engine {
class SceneTemplate;
}

namespace orrin {

class GPUSkinningMeshRenderAsset;
class ZombieManager;
class ZombieObject;

/// A child of a horde's object. It spawns its zombies once, in a line along its right axis, and they run forward.
class ZombieCreater : public Component {
public:
    /// One kind of zombie.
    struct Data {
        static void Describe(TypeBuilder<Data>& type);

        /// With the clips "run", "attack01" and "dead".
        AssetRef<GPUSkinningMeshRenderAsset> model;
        float2 SpeedRange{};
        int32_t count = 0;
        /// Into the model's adjust colours.
        int32_t Color = 0;
        /// It dies where it arrives, instead of attacking.
        bool isDie = false;
        /// How long the corpse stays after its animation and its throw.
        float DieDelay = 0;
        /// A material animation for its death; 0 for none.
        uint32_t matID = 0;
    };

    static void Describe(TypeBuilder<ZombieCreater>& type);

    void OnUpdate(float deltaTime);
    void OnPause() const;

    float delayTime = 0;
    /// The range of the spacing.
    float2 interval{};
    /// How far they run.
    float targetDis = 0;
    float Scale = 1;
    /// Each zombie has a speed of its own.
    ORCA::AgentSchema schema;
    /// Spawning uses it up.
    std::vector<Data> dataList;
    ZombieKill::Data killData;
    /// Shown on one of the zombies when that dies.
    AssetRef<SceneTemplate> effectPrefab;

private:
    void OnWake() override;
    void OnStart() override;

    void Spawn();
    /// Takes one zombie out of the list.
    Data DrawKind();

    int32_t m_Count = 0;
    float timeLen = 0;
    std::vector<std::shared_ptr<ZombieObject>> m_TotalObjects;
    bool m_IsCreated = false;
    Ref<ZombieManager> m_ZombieManager;
};

} // namespace orrin
