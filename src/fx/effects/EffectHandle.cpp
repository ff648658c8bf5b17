/*
 * Forwards calls to an effect for as long as the play that the handle was made for lasts. The
 * handle keeps a weak reference and the effect's version, and playing() checks both along with the
 * state. Calls go through that check, so on a handle whose effect has ended they do nothing or
 * return an empty value.
 */
#include "fx/effects/EffectHandle.h"

#include "fx/effects/EffectObjBase.h"

namespace orrin {

EffectHandle::EffectHandle(EffectObjBase& effect)
    : m_EffectVersion(effect.version()), m_EffectObj(effect.weak_from_this()) {}

std::shared_ptr<EffectObjBase> EffectHandle::playing() const {
    std::shared_ptr<EffectObjBase> effect = m_EffectObj.lock();
    // Effect objects are reused, so being alive and playing is not enough: a handle made at
    // version 3 must not reach the same object at version 4. A fading effect is refused as well.
    const bool isPlaying = effect && effect->state() == EffectState::Playing && effect->version() == m_EffectVersion;
    return isPlaying ? std::move(effect) : nullptr;
}

template <class Method, class... Args>
void EffectHandle::Call(Method method, const Args&... args) const {
    // The shared pointer keeps the effect alive until the call returns, even if the call makes its
    // other owners let go.
    if (const std::shared_ptr<EffectObjBase> effect = playing()) {
        std::invoke(method, *effect, args...);
    }
}

uint32_t EffectHandle::ID() const {
    const std::shared_ptr<EffectObjBase> effect = playing();
    return effect ? effect->ConfigId() : 0;
}

SignalToken EffectHandle::AddOnEffectEnd(std::function<void(EffectObjBase&)> callBack) const {
    const std::shared_ptr<EffectObjBase> effect = playing();
    // When the effect has ended, the callback is dropped without being called, and the caller gets
    // SignalToken::None.
    return effect ? effect->AddEndCallBack(std::move(callBack)) : SignalToken::None;
}

void EffectHandle::RemoveOnEffectEnd(SignalToken token) const {
    Call(&EffectObjBase::RemoveEndCallBack, token);
}

void EffectHandle::SetActive(bool active) const {
    Call(&EffectObjBase::SetActive, active);
}

void EffectHandle::RefreshVisible() const {
    Call(&EffectObjBase::RefreshVisible);
}

void EffectHandle::SetLifeTime(float lifeTime) const {
    Call(&EffectObjBase::SetLifeTime, lifeTime);
}

void EffectHandle::SetSourcePoint(Ref<Transform> transform) const {
    SetSourcePoint(EffectPlayerPointInfo::Create(transform));
}

void EffectHandle::SetSourcePoint(float3 worldPosition) const {
    SetSourcePoint(EffectPlayerPointInfo::Create(worldPosition));
}

void EffectHandle::SetSourcePoint(const EffectPlayerPointInfo& startPoint) const {
    Call(&EffectObjBase::SetSourcePoint, startPoint);
}

void EffectHandle::SetTargetPoint(const EffectPlayerPointInfo& target) const {
    Call(&EffectObjBase::SetTargetPoint, target);
}

void EffectHandle::SetRotation(quaternion rotation) const {
    Call(&EffectObjBase::SetRotation, rotation);
}

void EffectHandle::SetScale(float3 scale) const {
    Call(&EffectObjBase::SetScale, scale);
}

void EffectHandle::SetTimeScale(float timeScale) const {
    Call(&EffectObjBase::SetTimeScale, timeScale);
}

void EffectHandle::SetColor(Color color) const {
    Call(&EffectObjBase::SetColor, color);
}

void EffectHandle::Simulate(float deltaTime) const {
    Call(&EffectObjBase::Simulate, deltaTime);
}

// A second Release on this handle finds it empty and does nothing. Copies are not emptied, and
// rely on the check in playing().
void EffectHandle::Release(bool immediate) {
    // Emptied first, because the visual's hooks may destroy whatever holds this handle.
    std::exchange(*this, {}).Call(&EffectObjBase::Release, immediate);
}

} // namespace orrin
