#pragma once

#include <functional>
#include <memory>

#include "engine/base/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "fx/effects/EffectPlayerPointInfo.h"

namespace orrin {

class EffectObjBase;

/// Names one playing effect. A value; every call does nothing once the effect has ended, or has begun to fade out.
class EffectHandle {
public:
    EffectHandle() = default;
    explicit EffectHandle(EffectObjBase& effect);

    bool IsVaild() const { return CheckIsVaild(); }
    bool CheckIsVaild() const { return playing() != nullptr; }
    /// The record's; 0 when stale.
    uint32_t ID() const;

    /// It runs when the effect completes by itself, and not when it is released.
    SignalToken AddOnEffectEnd(std::function<void(EffectObjBase& effect)> callBack) const;
    void RemoveOnEffectEnd(SignalToken token) const;

    /// A hidden effect's clock runs on.
    void SetActive(bool active) const;
    void RefreshVisible() const;
    /// In place of the record's. Only the first call counts, and a looping effect has had that.
    void SetLifeTime(float lifeTime) const;

    void SetSourcePoint(Ref<Transform> transform) const;
    void SetSourcePoint(float3 worldPosition) const;
    void SetSourcePoint(const EffectPlayerPointInfo& startPoint) const;
    /// Starts a fly effect's flight, or spans a bind effect's links.
    void SetTargetPoint(const EffectPlayerPointInfo& target) const;

    void SetRotation(quaternion rotation) const;
    /// Of a bind effect, in place of the record's.
    void SetScale(float3 scale) const;
    void SetTimeScale(float timeScale) const;
    /// The start colour of its particles.
    void SetColor(Color color) const;
    /// Skips time, for the effect's clock and its `IEffectControlObj`s.
    void Simulate(float deltaTime) const;

    /// Unless `immediate`, a bind effect fades out over its record's `hideTime`.
    void Release(bool immediate = false);

private:
    /// Null when stale.
    std::shared_ptr<EffectObjBase> playing() const;

    template <class Method, class... Args>
    void Call(Method method, const Args&... args) const;

    int32_t m_EffectVersion = 0;
    std::weak_ptr<EffectObjBase> m_EffectObj;
};

} // namespace orrin
