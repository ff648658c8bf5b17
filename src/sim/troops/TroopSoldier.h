#pragma once

#include "render/models/AnimState.h"
#include "sim/troops/ITroopFormation.h"
#include "sim/troops/SoldierUpdateJob.h"

namespace orrin {

class EffectPlayer;
class ModelObject;

/// One model of a troop, which shows what the job has computed. Pooled; `TroopSoldierManager` makes and removes it.
class TroopSoldier final : public IAnimStateHandle,
                           public IAnimatioEventCallBack,
                           public std::enable_shared_from_this<TroopSoldier> {
public:
    static std::shared_ptr<TroopSoldier> Create(const BattleModelInfo& modelInfo, int32_t renderLayer,
                                                Ref<Transform> parent, Ref<Transform> troopTransform);

    /// Starts loading the model.
    void Init(const TroopSoldierJobInfo& jobInfo);
    void Release();

    TroopSoldierJobInfo& GetJobInfo() { return m_SoldierJobInfo; }
    void SetFormationPos(float3 formationPos, float formationMoveSpeed);
    /// Takes a result of the job, unless that is of an earlier use of this object, and advances the animation.
    void RefreshJobInfo(const TroopSoldierJobInfo& jobInfo);

    /// Plays the material animation that fades it out.
    void BeginHideAnim();
    void HideAnimPlayEnd(bool /*result*/) { m_HideAnimPlaying = false; }
    bool HideAnimPlaying() const { return m_HideAnimPlaying; }

    uint32_t ModelId() const { return m_ModelInfo.battleModelScp.ModelId; }
    /// These two are only kept.
    int32_t renderLayer() const { return m_RenderLayer; }
    Ref<Transform> troopTransform() const { return m_TroopTransform; }

    void OnAnimStateEnd() override {}
    /// Bit 0 is the moment of an attack.
    void OnAnimEvent(int32_t flag) override;

private:
    void PlayAnimation(SoldierAnimation animation);
    void OnModelLoaded(ModelObject& model);
    void ShowResult(const TroopSoldierJobInfo& jobInfo);

    static int32_t INSTANCE_ID;

    TroopSoldierJobInfo m_SoldierJobInfo;
    int32_t m_instanceId = 0;
    BattleModelInfo m_ModelInfo;
    int32_t m_RenderLayer = 0;
    Ref<Transform> m_ParentTransform;
    Ref<Transform> m_TroopTransform;
    std::shared_ptr<ModelObject> m_RenderObject;
    /// The model's; empty until that has loaded.
    Ref<Transform> m_Transform;
    float3 m_DefaultModelScale{1};
    AnimState m_AnimState;
    bool m_AtkEffectEnable = false;
    std::shared_ptr<EffectPlayer> m_EffectPlayer;
    bool m_HideAnimPlaying = false;
};

} // namespace orrin
