#pragma once

#include <optional>

#include "core/containers/NonSequenceSetId.h"
#include "engine/base/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "fx/effects/EffectEnums.h"
#include "fx/effects/EffectPlayerPointInfo.h"

namespace orrin {

class EffectDataSet;
class EffectPlayer;

/// One playing effect. `EffectManager` owns it and alone recycles it, some time after it is `Done`; callers keep an
/// `EffectHandle`.
class EffectObjBase : NonCopyable, public std::enable_shared_from_this<EffectObjBase> {
public:
    using EndCallBack = std::function<void(EffectObjBase& effect)>;

    virtual ~EffectObjBase() = default;

    /// False for an unknown record. It starts visible whatever the player's flags are.
    bool Init(const EffectDataSet& dataSet, uint32_t configId, const EffectPlayerPointInfo& startPos,
              EffectPlayer* owner);

    /// The manager's steps while it is `Playing` and while it is `Hiding`; the time is scaled by the effect's own
    /// speed.
    void Update(float deltaTime) { OnUpdate(deltaTime * m_TimeScale); }
    void HideUpdate(float deltaTime) { OnHideUpdate(deltaTime * m_TimeScale); }

    /// Ends it without its end callbacks. Unless `immediate`, the kind may fade out first.
    void Release(bool immediate);
    /// The player is going: the effect ends, or a fly effect with a target flies on from where it is.
    void PlayerRelease();
    /// Back to its pool. Only the manager calls it, once the effect is `Done`.
    virtual void Recycle() = 0;

    /// They run only when the effect completes by itself.
    SignalToken AddEndCallBack(EndCallBack callBack);
    void RemoveEndCallBack(SignalToken token) { m_EndCallBack.Remove(token); }
    /// The effect starts to hide, and each end callback runs once; what one throws is logged.
    void CallEndEvent();

    void SetActive(bool active);
    void RefreshVisible();

    /// Only the first call counts.
    void SetLifeTime(float time);
    float GetLifeTime(float configTime) const { return m_OverrideLifeTime.value_or(configTime); }

    void SetSourcePoint(const EffectPlayerPointInfo& startPoint);
    void SetTargetPoint(const EffectPlayerPointInfo& target);
    void SetRotation(quaternion rotation);
    void SetScale(float3 scale) { OnScaleSet(scale); }
    void SetColor(Color color) { OnColorSet(color); }
    void SetTimeScale(float timeScale);
    void Simulate(float deltaTime);

    uint32_t ConfigId() const { return m_ConfigId; }
    int32_t version() const { return m_Version; }
    EffectState state() const { return m_State; }

    const EffectType effectType;
    /// Empty while no player holds it.
    NonSequenceSetId idInPlayer;

protected:
    explicit EffectObjBase(EffectType type) : effectType(type) {}

    virtual bool OnInit(const EffectDataSet& dataSet, uint32_t configId) = 0;
    virtual void OnVisibale() = 0;
    virtual void OnInVisibale() = 0;
    virtual void OnSimulated(float /*deltaTime*/) {}
    virtual void OnStartPointChanged() {}
    virtual void OnTargetPointChanged() {}
    virtual void OnRotationSet() {}
    virtual void OnColorSet(Color /*color*/) {}
    virtual void OnScaleSet(float3 /*scale*/) {}
    virtual void RefreshTimeScale() {}
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnHideUpdate(float /*deltaTime*/) {}
    /// The state is `Done`; to fade out, set it back to `Hiding`.
    virtual void OnRelease(bool immediate) = 0;
    virtual void OnPlayerReleased() { Release(true); }

    /// The natural end: the end callbacks, and then the release.
    void Complete();

    EffectPlayerPointInfo m_StartPoint;
    EffectPlayerPointInfo m_TargetPoint;
    bool m_HasSetTarget = false;
    bool m_HasSetRotation = false;
    bool m_RealVisible = false;
    quaternion m_Rotation;
    float m_CurTime = 0;
    float m_TimeScale = 1;
    std::weak_ptr<EffectPlayer> m_Player;
    EffectState m_State = EffectState::Done;

private:
    static inline uint32_t VERSION = 0;

    EffectObejctActiveFlag m_DeactiveFlag = EffectObejctActiveFlag::None;
    std::optional<float> m_OverrideLifeTime;
    Signal<EffectObjBase&> m_EndCallBack;
    uint32_t m_ConfigId = 0;
    int32_t m_Version = 0;
};

} // namespace orrin
