/*
 * Runs the life of one pooled effect: `Init` resets what the last use left, setters store a value
 * and tell the subclass through a hook, and `Release` leads to `Done`. A natural end goes through
 * `Complete`, which runs the end callbacks first; a direct `Release` drops them. The player is
 * held weakly, and the tie is cut from whichever side ends first.
 */
#include "fx/effects/EffectObjBase.h"

#include "core/logging/LOG.h"
#include "fx/effects/EffectPlayer.h"

namespace orrin {

bool EffectObjBase::Init(const EffectDataSet& dataSet, uint32_t configId, const EffectPlayerPointInfo& startPos,
                         EffectPlayer* owner) {
    // Each use of a pooled object gets a new number, which tells it from the use before. The
    // counter is unsigned, so it wraps round instead of overflowing.
    m_Version = static_cast<int32_t>(VERSION++);
    m_ConfigId = configId;
    m_State = EffectState::Playing;
    m_Player = owner ? owner->weak_from_this() : std::weak_ptr<EffectPlayer>();
    idInPlayer = {};
    m_StartPoint = startPos;
    m_TargetPoint = {};
    m_HasSetTarget = false;
    m_HasSetRotation = false;
    m_Rotation = {};
    m_TimeScale = 1;
    m_CurTime = 0;
    m_OverrideLifeTime.reset();
    m_DeactiveFlag = EffectObejctActiveFlag::None;
    // Matches the `OnVisibale` below. Under a hidden player the next `RefreshVisible` therefore
    // sees a change and hides the effect.
    m_RealVisible = true;
    if (!OnInit(dataSet, configId)) {
        return false;
    }
    OnVisibale();
    return true;
}

void EffectObjBase::Release(bool immediate) {
    if (std::exchange(m_State, EffectState::Done) == EffectState::Done) {
        return;
    }
    m_EndCallBack.Clear();
    if (const std::shared_ptr<EffectPlayer> player = std::exchange(m_Player, {}).lock()) {
        player->EffectReleased(*this);
    }
    idInPlayer = {};
    // Done before `OnRelease`, so that a fade-out runs through `HideUpdate` at speed 1.
    SetTimeScale(1);
    OnRelease(immediate);
}

void EffectObjBase::PlayerRelease() {
    // Forgotten first, so that a `Release` from the hook does not call back into the player, which
    // is walking its set.
    m_Player.reset();
    OnPlayerReleased();
}

SignalToken EffectObjBase::AddEndCallBack(EndCallBack callBack) {
    if (!callBack) {
        return SignalToken::None;
    }
    return m_EndCallBack.Add([callBack = std::move(callBack)](EffectObjBase& effect) {
        try {
            callBack(effect);
        } catch (const std::exception& ex) {
            LOG::EXCEPTION(ex);
        }
    });
}

void EffectObjBase::CallEndEvent() {
    m_State = EffectState::Hiding;
    // Detached, since a callback that releases the effect must not silence the others.
    Signal<EffectObjBase&>(std::move(m_EndCallBack)).Emit(*this);
}

void EffectObjBase::Complete() {
    // Must precede the release, which clears the callbacks. If one of them has already brought the
    // effect to `Done`, the second call returns at once.
    CallEndEvent();
    Release(false);
}

void EffectObjBase::SetActive(bool active) {
    if (SetActiveFlag(m_DeactiveFlag, EffectObejctActiveFlag::ActiveSelf, active)) {
        RefreshVisible();
    }
}

void EffectObjBase::RefreshVisible() {
    const std::shared_ptr<EffectPlayer> player = m_Player.lock();
    if (!player) {
        return;
    }
    const bool visible =
        m_DeactiveFlag == EffectObejctActiveFlag::None && player->DeactiveFlag == EffectObejctActiveFlag::None;
    if (std::exchange(m_RealVisible, visible) == visible) {
        return;
    }
    if (visible) {
        OnVisibale();
    } else {
        OnInVisibale();
    }
}

void EffectObjBase::SetLifeTime(float time) {
    if (m_OverrideLifeTime) {
        LOG::WARN("Life Time Has Setted!");
        return;
    }
    m_OverrideLifeTime = time;
}

void EffectObjBase::SetSourcePoint(const EffectPlayerPointInfo& startPoint) {
    m_StartPoint = startPoint;
    OnStartPointChanged();
}

void EffectObjBase::SetTargetPoint(const EffectPlayerPointInfo& target) {
    m_TargetPoint = target;
    m_HasSetTarget = true;
    OnTargetPointChanged();
}

void EffectObjBase::SetRotation(quaternion rotation) {
    m_Rotation = rotation;
    m_HasSetRotation = true;
    OnRotationSet();
}

void EffectObjBase::SetTimeScale(float timeScale) {
    if (std::exchange(m_TimeScale, timeScale) != timeScale) {
        RefreshTimeScale();
    }
}

void EffectObjBase::Simulate(float deltaTime) {
    // Not multiplied by `m_TimeScale`, unlike the time in `Update`: at scale 2, `Simulate(1)`
    // still adds 1.
    m_CurTime += deltaTime;
    OnSimulated(deltaTime);
}

} // namespace orrin
