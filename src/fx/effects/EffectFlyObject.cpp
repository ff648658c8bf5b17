/*
 * Takes an effect through its steps: waiting for a target, an optional delay, the flight, and an
 * optional end visual. Setting a target starts the delay or the flight, and OnUpdate moves things
 * on from there. EnterStep restarts m_CurTime, so each limit is measured from the start of its own
 * step. The time of the end visual is counted in OnHideUpdate.
 */
#include "fx/effects/EffectFlyObject.h"

#include <fmt/format.h>

#include "core/containers/ObjectPool.h"
#include "core/logging/LOG.h"
#include "fx/effects/visuals/EffectGameObject.h"

namespace orrin {
namespace {

// In seconds; past this, an effect without a target logs an error and completes.
constexpr float k_MaxWaitForTarget = 1;

} // namespace

bool EffectFlyObject::OnInit(const EffectDataSet& dataSet, uint32_t configId) {
    if (!dataSet.GetFlyEffectData(configId, m_Config)) {
        return false;
    }
    m_FlyObj = EffectGameObject::Create(effectType, m_Config.objInfo, nullptr);
    if (m_Config.needEndEffect) {
        m_EndPointObj = EffectGameObject::Create(effectType, m_Config.endEffectObjInfo, nullptr);
    }
    EnterStep(FlyEffectStep::WaitTarget);
    return true;
}

void EffectFlyObject::EnterStep(FlyEffectStep step) {
    m_Step = step;
    m_CurTime = 0;
}

// Doesn't look at the current step, so a target set again in mid-flight begins the delay or the
// flight anew.
void EffectFlyObject::OnTargetPointChanged() {
    if (m_Config.delayTime > 0) {
        EnterStep(FlyEffectStep::WaitDelay);
    } else {
        BeginFlight();
        IfPresent(m_FlyObj, &EffectGameObject::SetActive, m_RealVisible);
    }
}

void EffectFlyObject::BeginFlight() {
    EnterStep(FlyEffectStep::Flying);
    // Captured once, while PutOnArc reads the target each time: the arc follows a moving target
    // but not a moving source.
    m_StartPosition = m_StartPoint.GetPosition(m_Config.startPointName);
}

void EffectFlyObject::OnUpdate(float deltaTime) {
    m_CurTime += deltaTime;
    if (m_Step == FlyEffectStep::WaitTarget && m_CurTime > k_MaxWaitForTarget) {
        LOG::ERROR(fmt::format("飞行特效等待目标超时，特效ID:{0}", m_Config.id));
        Complete();
    } else if (m_Step == FlyEffectStep::WaitDelay && m_CurTime >= m_Config.delayTime) {
        BeginFlight();
        // Put at the start of the arc before it is shown, so it isn't seen elsewhere first.
        PutOnArc(m_FlyObj.get(), 0);
        IfPresent(m_FlyObj, &EffectGameObject::SetActive, m_RealVisible);
    } else if (m_Step == FlyEffectStep::Flying) {
        Fly();
    }
}

void EffectFlyObject::Fly() {
    const float asked = GetLifeTime(m_Config.lifeTime);
    // A requested life of 0 or less falls back to the record's. If that is no more than 0 either,
    // the test below fails at once and the division is not reached. With a life of 2, the visual
    // is a quarter of the way along after 0.5 seconds.
    const float life = asked > 0 ? asked : m_Config.lifeTime;
    if (m_CurTime < life) {
        PutOnArc(m_FlyObj.get(), m_CurTime / life);
    } else if (m_Config.needEndEffect) {
        ShowEndEffect();
        // The end is reported on arrival, while the end visual still has its own time to play.
        CallEndEvent();
    } else {
        Complete();
    }
}

void EffectFlyObject::ShowEndEffect() {
    // Restarts the clock, so endEffectLifeTime counts from the arrival.
    EnterStep(FlyEffectStep::EndEffectPlaying);
    IfPresent(m_FlyObj, &EffectGameObject::SetActive, false);
    if (!m_EndPointObj) {
        return;
    }
    if (m_Config.endEffectRotWithFlyobj) {
        PutOnArc(m_EndPointObj.get(), 1);
    } else {
        const float3 target = ReadTarget();
        m_EndPointObj->SetPosition(target);
        // The height difference is dropped, so the end visual turns towards the flight's heading
        // without pitching up or down.
        m_EndPointObj->SetRotation(LookRotation(Normalize(FromXZ(XZ(target - m_StartPosition)))));
    }
    m_EndPointObj->SetActive(true);
}

void EffectFlyObject::PutOnArc(EffectGameObject* visual, float timer) {
    if (!visual) {
        return;
    }
    float3 position{};
    quaternion rotation;
    m_Config.GetPositionAndRotation(timer, m_StartPosition, ReadTarget(), position, rotation);
    visual->SetPosition(position);
    visual->SetRotation(rotation);
}

void EffectFlyObject::OnHideUpdate(float deltaTime) {
    m_CurTime += deltaTime;
    if (m_Config.endEffectLifeTime < m_CurTime) {
        Release(true);
    }
}

void EffectFlyObject::OnVisibale() {
    // Brings the step and the pose up to date first, because Load shows each visual according to
    // m_Step.
    OnUpdate(0);
    Load(m_FlyObj, FlyEffectStep::Flying);
    Load(m_EndPointObj, FlyEffectStep::EndEffectPlaying);
}

void EffectFlyObject::Load(const std::shared_ptr<EffectGameObject>& visual, FlyEffectStep shownIn) {
    // A load may call back at once, and that may end the effect and empty `visual`.
    IfPresent(visual, &EffectGameObject::LoadAsset, [this](EffectGameObject& obj) { OnGameObjectLoadDone(obj); });
    // m_Step is compared after the load, since a callback made at once may have moved the effect
    // to another step.
    IfPresent(visual, &EffectGameObject::SetActive, m_Step == shownIn);
}

void EffectFlyObject::OnInVisibale() {
    IfPresent(m_FlyObj, &EffectGameObject::SetActive, false);
    IfPresent(m_EndPointObj, &EffectGameObject::SetActive, false);
}

void EffectFlyObject::OnColorSet(Color color) {
    IfPresent(m_FlyObj, &EffectGameObject::SetColor, color);
    IfPresent(m_EndPointObj, &EffectGameObject::SetColor, color);
}

void EffectFlyObject::RefreshTimeScale() {
    IfPresent(m_FlyObj, &EffectGameObject::SetTimeScale, m_TimeScale);
    IfPresent(m_EndPointObj, &EffectGameObject::SetTimeScale, m_TimeScale);
}

void EffectFlyObject::OnRelease(bool /*immediate*/) {
    ReleaseVisual(m_FlyObj);
    ReleaseVisual(m_EndPointObj);
}

void EffectFlyObject::OnPlayerReleased() {
    // With a target, the source is pinned to its present position so the flight can go on without
    // the player's anchor. Without one there is nowhere to fly, and the effect is released.
    if (m_HasSetTarget) {
        SetSourcePoint(EffectPlayerPointInfo::Create(m_StartPoint.GetPosition(m_Config.startPointName)));
    } else {
        Release(true);
    }
}

void EffectFlyObject::Recycle() {
    ObjectPool<EffectFlyObject>::Recycle(*this);
}

} // namespace orrin
