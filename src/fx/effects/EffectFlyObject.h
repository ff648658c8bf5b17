#pragma once

#include "fx/effects/EffectDataSet.h"
#include "fx/effects/EffectObjBase.h"

namespace orrin {

class EffectGameObject;

/// An effect that waits for a target, flies to it along an arc, and may show a second visual there.
class EffectFlyObject final : public EffectObjBase {
public:
    enum class FlyEffectStep { WaitTarget, WaitDelay, Flying, EndEffectPlaying };

    EffectFlyObject() : EffectObjBase(EffectType::FlyEffect) {}

    void Recycle() override;

private:
    bool OnInit(const EffectDataSet& dataSet, uint32_t configId) override;
    void OnVisibale() override;
    void OnInVisibale() override;
    void OnTargetPointChanged() override;
    void OnRotationSet() override { OnUpdate(0); }
    void OnColorSet(Color color) override;
    void RefreshTimeScale() override;
    void OnUpdate(float deltaTime) override;
    void OnHideUpdate(float deltaTime) override;
    void OnRelease(bool immediate) override;
    void OnPlayerReleased() override;
    void OnGameObjectLoadDone(EffectGameObject& /*obj*/) { OnUpdate(0); }

    void EnterStep(FlyEffectStep step);
    void BeginFlight();
    void Fly();
    void ShowEndEffect();
    float3 ReadTarget() { return m_TargetPoint.GetPosition(m_Config.targetPointName); }
    void PutOnArc(EffectGameObject* visual, float timer);
    void Load(const std::shared_ptr<EffectGameObject>& visual, FlyEffectStep shownIn);

    FlyEffectStep m_Step = FlyEffectStep::WaitTarget;
    EffectFlyConfig m_Config;
    /// Both are null once released, and for a visual of no known kind.
    std::shared_ptr<EffectGameObject> m_FlyObj;
    std::shared_ptr<EffectGameObject> m_EndPointObj;
    float3 m_StartPosition{};
};

} // namespace orrin
