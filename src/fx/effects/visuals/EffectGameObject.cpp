/*
 * Stands between callers and a scene object that arrives later. `Create` takes a visual from the
 * pool for the record's type and resets it, and `LoadAsset` has the derived class start its load.
 * Setters store their value and touch the scene object if there is one; `AssetLoadDone` then
 * applies the stored pose, scale, activity and colour, and reports to the callback. `Release`
 * detaches the scene object before the derived class recycles the visual.
 */
#include "fx/effects/visuals/EffectGameObject.h"

#include <array>

#include <fmt/format.h>

#include "core/app/Core.h"
#include "core/loop/ObjectDebugMono.h"
#include "engine/anim/Animator.h"
#include "engine/base/Names.h"
#include "engine/gfx/particles/ParticleSystem.h"
#include "fx/audio/SonraAudioManager.h"
#include "fx/effects/EffectComponentContainer.h"
#include "fx/effects/visuals/EffectGameObject_Atmosphere.h"
#include "fx/effects/visuals/EffectGameObject_ModelObject.h"
#include "fx/effects/visuals/EffectGameObject_Prefab.h"

namespace orrin {
namespace {

std::shared_ptr<EffectGameObject> TakeFromPool(EffectObjType type) {
    switch (type) {
        case EffectObjType::Prefab:
            return ObjectPool<EffectGameObject_Prefab>::Get();
        case EffectObjType::ModelId:
            return ObjectPool<EffectGameObject_ModelObject>::Get();
        case EffectObjType::Atmosphere:
            return ObjectPool<EffectGameObject_Atmosphere>::Get();
        default:
            return nullptr;
    }
}

Ref<Transform> SharedRoot(EffectType type) {
    // The roots outlive the call. Each call looks at every slot, so one that has become empty is
    // filled again before its root is handed out.
    static std::array<Ref<Transform>, static_cast<size_t>(EffectType::Max)> roots;
    for (size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]) {
            const std::string name = fmt::format("EffectRoot_{0}", EnumeratorName(static_cast<EffectType>(i)));
            roots[i] = SceneObject::Create(name, Core::GetRoot("EffectRoot"))->transform();
        }
    }
    return At(roots, type);
}

} // namespace

std::shared_ptr<EffectGameObject> EffectGameObject::Create(EffectType type, const EffectObjectInfo& objInfo,
                                                           Ref<Transform> customParent) {
    std::shared_ptr<EffectGameObject> visual = TakeFromPool(objInfo.type);
    if (visual) {
        visual->Prepare(type, objInfo, customParent);
    }
    return visual;
}

// A pooled visual still has the values of its last use, so they are reset here. The scene object,
// its transform and the callback are not: `Release` has already emptied them.
void EffectGameObject::Prepare(EffectType type, const EffectObjectInfo& objInfo, Ref<Transform> customParent) {
    m_Type = type;
    m_Schema = objInfo;
    m_CustomParent = customParent;
    m_LoadStep = LoadStep::None;
    m_IsActive = true;
    m_Position = {};
    m_Rotation = {};
    m_LocalRotation = FromEuler(objInfo.localRotation);
    m_Scale = objInfo.scale;
    m_TimeScale = 1;
    m_SimulateTime = 0;
    m_Color.reset();
}

Ref<Transform> EffectGameObject::GetEffectRoot() const {
    return m_CustomParent ? m_CustomParent : SharedRoot(m_Type);
}

void EffectGameObject::LoadAsset(LoadCallBack callBack) {
    // Stored before the load starts, because a load may finish inside `BeginLoadAsset` and would
    // then find no callback.
    m_LoadCallBack = std::move(callBack);
    if (m_LoadStep == LoadStep::None) {
        // Set before the call for the same reason: set afterwards, it would overwrite `LoadDone`,
        // and `DoSimulate` would hold its time back for good.
        m_LoadStep = LoadStep::Loading;
        BeginLoadAsset();
    }
}

void EffectGameObject::AssetLoadDone(Ref<SceneObject> loaded) {
    // A failed load counts as done too. This has to come before `DoSimulate`, which does nothing
    // until this step is reached.
    m_LoadStep = LoadStep::LoadDone;
    m_GameObject = loaded;
    if (loaded) {
        m_Transform = loaded->transform();
        m_Transform->SetLocalScale(m_Scale);
        m_Transform->SetLocalPosition(m_Position);
        m_Transform->SetLocalRotation(m_LocalRotation * m_Rotation);
        loaded->SetActive(m_IsActive);
        PostAudio(m_Schema.AudioEventName);
    }
    DoSimulate();
    RefreshColor();
    // The callback is moved out of the member first. It may call `Release`, which clears the
    // member, and would otherwise destroy the function while it runs. Nothing may touch the visual
    // after the call.
    if (const LoadCallBack callBack = std::exchange(m_LoadCallBack, nullptr)) {
        callBack(*this);
    }
}

void EffectGameObject::PostAudio(const std::string& eventName) const {
    if (m_GameObject && !eventName.empty()) {
        SonraAudioManager::Instance().PlayAudio(eventName, m_GameObject);
    }
}

void EffectGameObject::SetActive(bool active) {
    // The exchange stores the new state even before the load is done, for `AssetLoadDone` to
    // apply. The scene object is touched just when the state changes.
    if (std::exchange(m_IsActive, active) != active && m_GameObject) {
        m_GameObject->SetActive(active);
    }
}

void EffectGameObject::SetPosition(float3 pos) {
    m_Position = pos;
    if (m_Transform) {
        m_Transform->SetLocalPosition(pos);
    }
}

void EffectGameObject::SetRotation(quaternion rot) {
    m_Rotation = rot;
    if (m_Transform) {
        m_Transform->SetLocalRotation(rot * m_LocalRotation);
    }
}

void EffectGameObject::SetScale(float3 scale) {
    m_Scale = scale;
    if (m_Transform) {
        m_Transform->SetLocalScale(scale);
    }
}

void EffectGameObject::SetColor(Color color) {
    m_Color = color;
    RefreshColor();
}

void EffectGameObject::RefreshColor() const {
    // Until a colour has been set, the particle systems keep their own.
    if (const Ref<EffectComponentContainer> parts = m_Color ? effectComponentContainer() : nullptr) {
        ForEachLive(parts->particles(), [this](ParticleSystem& system) { system.startColor = *m_Color; });
    }
}

void EffectGameObject::SetTimeScale(float timeScale) {
    const Ref<EffectComponentContainer> parts = effectComponentContainer();
    // The exchange stands first in the condition, so the speed is stored even when there is no
    // container to pass it to.
    if (std::exchange(m_TimeScale, timeScale) != timeScale && parts) {
        ForEachLive(parts->animators(), [=](Animator& animator) { animator.speed = timeScale; });
        ForEachLive(parts->particles(), [=](ParticleSystem& system) { system.simulationSpeed = timeScale; });
    }
}

void EffectGameObject::Simulate(float deltaTime) {
    m_SimulateTime += deltaTime;
    DoSimulate();
}

void EffectGameObject::DoSimulate() {
    // Time adds up during the load and is handed over in one piece: three calls with 0.1 before it
    // finishes give one step of about 0.3. Without a container the time is still used up.
    if (m_SimulateTime > 0 && m_LoadStep == LoadStep::LoadDone) {
        const float time = std::exchange(m_SimulateTime, 0);
        if (const Ref<EffectComponentContainer> parts = effectComponentContainer()) {
            ForEachLive(parts->effectControlObjs(), [=](IEffectControlObj& control) { control.Simulate(time); });
        }
    }
}

void EffectGameObject::ClearCustomParent() {
    // The member is emptied before `GetEffectRoot` runs, so that call returns the shared root.
    // With the old parent still set, the object would stay where it is in the hierarchy.
    if (std::exchange(m_CustomParent, nullptr) && m_Transform) {
        m_Transform->SetParent(GetEffectRoot(), KeepPose::World);
    }
}

void EffectGameObject::BindDebugObj(std::weak_ptr<IGizmoTarget> obj) const {
    if (m_GameObject) {
        ObjectDebugMono::Get(m_GameObject)->target = std::move(obj);
    }
}

void EffectGameObject::Release() {
    // The order matters. The stop sound needs the scene object, and the speed reset needs the
    // container, which `OnRelease` may drop. `OnRelease` comes last because it puts the visual in
    // the pool. When nothing has loaded yet, no sound is posted.
    PostAudio(m_Schema.StopAudioEventName);
    // The instance goes back to its pool at normal speed.
    SetTimeScale(1);
    m_GameObject = nullptr;
    m_Transform = nullptr;
    m_LoadCallBack = nullptr;
    OnRelease();
}

} // namespace orrin
