#pragma once

#include "render/materials/MaterialPropSet.h"
#include "sim/crowd/AgentHandle.h"
#include "sim/hordes/ZombieCreater.h"

namespace orrin {

class IAnimPlayer;
class MeshRenderObjectBase;

/// One zombie: an agent of its horde's crowd and the model that follows it. It runs, attacks or dies where it arrives,
/// and once dead is thrown back and then hidden.
class ZombieObject final : public IMaterialPropObject, NonCopyable {
public:
    /// `parent` is the spawner's transform. Null, with an error in the log, when the entry gives no model.
    static std::shared_ptr<ZombieObject> Create(Ref<ZombieManager> zombieManager, int32_t index, Ref<Transform> parent,
                                                const ZombieCreater::Data& data, const ORCA::AgentSchema& scp,
                                                float3 position, float targetDis, float Scale,
                                                const ZombieKill::Data& killData, AssetRef<SceneTemplate> effPrefab);

    void Update(float deltaTime);
    void Kill();
    /// Its next standstill does not count as being stuck.
    void OnPause() { isPause = true; }
    void Release();

    /// The model's; empty once released.
    Ref<Transform> transform() const;
    NonSequenceSetId AgentId() const { return m_AgentHandle.ArrayId(); }
    float3 targetPos() const { return m_TargetPos; }
    /// Its place in the order of spawning.
    int32_t index() const { return m_Index; }

    MaterialPropSet& materialPropSet() override { return m_MaterialPropSet; }
    void MaterialPropChanged() override;
    void OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) override;
    void OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) override;
    void OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) override;

private:
    bool Init(const AssetRef<GPUSkinningMeshRenderAsset>& model, const ORCA::AgentSchema& scp, float3 position,
              float targetDis, float Scale, const ZombieKill::Data& killData);
    void Play(std::string_view clip, bool isLooping) const;
    void Run();
    void Sidestep();
    void Perish(float deltaTime);

    ORCA::AgentHandle m_AgentHandle;
    float3 m_TargetPos{};
    Ref<Transform> m_Parent;
    std::shared_ptr<MeshRenderObjectBase> m_MeshObject;
    MaterialPropSet m_MaterialPropSet{this};
    int32_t m_Index = 0;
    ZombieKill m_ZombieKill;
    ZombieCreater::Data m_Data;
    float m_DelayDieTime = 0;
    float m_DieTimer = 0;
    Ref<ZombieManager> m_ZombieManager;
    AssetRef<SceneTemplate> effPrefab;
    Ref<SceneObject> effObj;
    /// It has arrived.
    bool isOk = false;
    bool isPause = false;
    bool m_IsKill = false;
    float2 lastAgentPos{};
};

} // namespace orrin
