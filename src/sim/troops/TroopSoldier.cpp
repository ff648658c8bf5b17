/*
 * Shows one soldier's job results on a model that arrives through a callback. `Create` takes a
 * soldier from the pool and `Init` gives it its state and requests the model; from then on
 * `RefreshJobInfo` brings in each result, plays changed animations and moves the transform. The
 * state in `m_SoldierJobInfo` is kept up even without a model, so that `OnModelLoaded` can place
 * it where the soldier has got to. Animation events start the attack effects, using the target
 * from the latest result.
 */
#include "sim/troops/TroopSoldier.h"

#include "core/containers/ObjectPool.h"
#include "engine/scene/Transform.h"
#include "fx/effects/EffectPlayer.h"
#include "render/models/ModelObject.h"

namespace orrin {
namespace {

constexpr int32_t k_AttackEventFlag = 1;
constexpr int32_t k_BindBattleEffect = 0;
constexpr int32_t k_FlyBattleEffect = 1;

} // namespace

int32_t TroopSoldier::INSTANCE_ID = 0;

std::shared_ptr<TroopSoldier> TroopSoldier::Create(const BattleModelInfo& modelInfo, int32_t renderLayer,
                                                   Ref<Transform> parent, Ref<Transform> troopTransform) {
    std::shared_ptr<TroopSoldier> soldier = ObjectPool<TroopSoldier>::Get();
    // 0 marks a soldier that is in the pool.
    soldier->m_instanceId = std::max(INSTANCE_ID, 1);
    INSTANCE_ID = INSTANCE_ID == INT32_MAX ? 0 : INSTANCE_ID + 1;
    soldier->m_ModelInfo = modelInfo;
    soldier->m_RenderLayer = renderLayer;
    soldier->m_ParentTransform = parent;
    soldier->m_TroopTransform = troopTransform;
    return soldier;
}

void TroopSoldier::Init(const TroopSoldierJobInfo& jobInfo) {
    // The state is complete before the model is requested, since `OnModelLoaded` takes position,
    // rotation and scale from it. The id is the soldier's own, whatever `jobInfo` held.
    m_SoldierJobInfo = jobInfo;
    m_SoldierJobInfo.instanceId = m_instanceId;
    m_SoldierJobInfo.TroopIndex = -1;
    m_AnimState.BindAnimStateHandle(this);
    // The first animation is started here, because `RefreshJobInfo` plays one only when it differs
    // from the stored one.
    PlayAnimation(jobInfo.Animation);
    const auto onLoaded = [self = WeakPointer(this)](ModelObject& model) {
        if (self) {
            self->OnModelLoaded(model);
        }
    };
    ModelObject::CreateIn(m_RenderObject, ModelId(), m_ParentTransform, onLoaded, true);
}

void TroopSoldier::Release() {
    // Clearing the id first makes a second `Release` do nothing, so the soldier is recycled once.
    if (std::exchange(m_instanceId, 0) == 0) {
        return;
    }
    m_HideAnimPlaying = m_AtkEffectEnable = false;
    if (const std::shared_ptr<EffectPlayer> effects = std::exchange(m_EffectPlayer, nullptr)) {
        effects->Release();
    }
    m_AnimState.Clear();
    m_ParentTransform = m_Transform = nullptr;
    ReleaseModel(m_RenderObject);
    ObjectPool<TroopSoldier>::Recycle(*this);
}

// Nothing moves here. The job derives the target from the slot and walks the soldier there, or
// lets it jump if the slot is far off.
void TroopSoldier::SetFormationPos(float3 formationPos, float formationMoveSpeed) {
    m_SoldierJobInfo.Formation = formationPos;
    m_SoldierJobInfo.formationMoveSpeed = formationMoveSpeed;
}

void TroopSoldier::RefreshJobInfo(const TroopSoldierJobInfo& jobInfo) {
    TroopSoldierJobInfo& own = m_SoldierJobInfo;
    if (jobInfo.instanceId == own.instanceId) {
        // The comparisons here and in `ShowResult` need the previous result, so the fields are
        // copied only after them.
        if (jobInfo.Animation != own.Animation) {
            PlayAnimation(jobInfo.Animation);
        }
        if (m_Transform) {
            ShowResult(jobInfo);
        }
        // `TargetPosition` is not copied, as the job computes it anew before using it. `moveSpeed`
        // and `TargetRotation` have to be, because the next job continues from them.
        own.Version = jobInfo.Version;
        own.hasAttackTarget = jobInfo.hasAttackTarget;
        own.AttackTargetPosition = jobInfo.AttackTargetPosition;
        own.Animation = jobInfo.Animation;
        own.Position = jobInfo.Position;
        own.Rotation = jobInfo.Rotation;
        own.Formation = jobInfo.Formation;
        own.modelScale = jobInfo.modelScale;
        own.TargetRotation = jobInfo.TargetRotation;
        own.moveSpeed = jobInfo.moveSpeed;
    }
    // Runs even when the result belongs to another use of the soldier, and after the copying, so
    // an event raised during it finds the new attack target.
    m_AnimState.Update();
}

void TroopSoldier::BeginHideAnim() {
    // Without a model the flag stays false, as no animation would end and reset it.
    m_HideAnimPlaying = m_RenderObject != nullptr;
    if (m_RenderObject) {
        m_RenderObject->materialPropSet().PlayMaterialPropAnim(m_ModelInfo.battleModelScp.HidePropAnimId,
                                                               [self = WeakPointer(this)](bool result) {
                                                                   if (self) {
                                                                       self->HideAnimPlayEnd(result);
                                                                   }
                                                               });
    }
}

void TroopSoldier::OnAnimEvent(int32_t flag) {
    // `flag` is a set of bits: 1 and 3 trigger an attack effect, 2 does not. `m_AtkEffectEnable`
    // also vouches for `m_EffectPlayer`, which is used unchecked below: `ShowResult` creates the
    // player when it sets the flag, and `Release` clears both.
    if ((flag & k_AttackEventFlag) == 0 || !m_AtkEffectEnable) {
        return;
    }
    const ScpBattleModel& record = m_ModelInfo.battleModelScp;
    EffectHandle effect;
    if (record.BattleEffectType == k_BindBattleEffect) {
        m_EffectPlayer->PlayBindEffectOneshot(record.BattleEffectID, effect);
    } else if (record.BattleEffectType == k_FlyBattleEffect && m_SoldierJobInfo.hasAttackTarget &&
               m_EffectPlayer->PlayFlyEffect(record.BattleEffectID, effect)) {
        effect.SetTargetPoint(EffectPlayerPointInfo::Create(m_SoldierJobInfo.AttackTargetPosition));
    }
}

void TroopSoldier::PlayAnimation(SoldierAnimation animation) {
    // The enum's value is the index, so `Move` plays entry 2, and the group needs an entry for
    // each animation that the troop's data can name.
    m_AnimState.PlayAnim(m_ModelInfo.battleModelScp.AnimGroup[static_cast<int32_t>(animation)]);
}

void TroopSoldier::OnModelLoaded(ModelObject& model) {
    m_AnimState.SetAnimPlayer(model.AnimPlayer(), false);
    m_Transform = model.transform;
    // Read before the scale is changed, as every later scale is a multiple of it. A model of scale
    // 2 with a `modelScale` of 0.5 is shown at 1 and stays there, however often `ShowResult`
    // applies it.
    m_DefaultModelScale = m_Transform ? m_Transform->localScale() : float3(1);
    if (m_Transform) {
        m_Transform->SetLocalScale(m_DefaultModelScale * m_SoldierJobInfo.modelScale);
        m_Transform->SetPositionAndRotation(m_SoldierJobInfo.Position, m_SoldierJobInfo.Rotation);
    }
}

// Needs a transform, which `RefreshJobInfo` checks, and the previous result still in
// `m_SoldierJobInfo`.
void TroopSoldier::ShowResult(const TroopSoldierJobInfo& jobInfo) {
    m_AtkEffectEnable = jobInfo.Animation == SoldierAnimation::Attack && m_ModelInfo.battleModelScp.BattleEffectID != 0;
    // The player is created at the first attack that has an effect and kept until `Release`, so
    // soldiers that never attack go without one.
    if (m_AtkEffectEnable && !m_EffectPlayer) {
        m_EffectPlayer = EffectPlayer::Create(EffectPlayerPointInfo::Create(m_RenderObject.get()));
    }
    Transform& transform = *m_Transform;
    // If the own version is 7 and the result's is 8, the job has computed a position; if both are
    // 7, the transform is left where it is.
    if (jobInfo.Version != m_SoldierJobInfo.Version) {
        transform.SetPosition(jobInfo.Position);
    }
    // Set every time, because the job turns a standing soldier without changing `Version`.
    transform.SetRotation(jobInfo.Rotation);
    transform.SetLocalScale(m_DefaultModelScale * jobInfo.modelScale);
}

} // namespace orrin
