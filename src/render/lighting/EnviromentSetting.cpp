/*
 * Keeps the enabled components in a list, in the order of enabling, and copies one snapshot at a
 * time into the engine's `RenderSettings`. Enabling appends a component and applies its snapshot;
 * disabling removes it and applies the last one left, or the default taken when the list was made.
 * Both directions of copying share one template, so reading and writing cover the same fields.
 */
#include "render/lighting/EnviromentSetting.h"

#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

struct EnvironmentStack {
    EnviromentSettingInfo m_DefaultSetting = EnviromentSettingInfo::CreateFromScene();
    std::vector<Ref<EnviromentSetting>> m_ActiveEnvironments;
};

/// Made when the first component is enabled, and with it the snapshot of the scene.
EnvironmentStack& Stack() {
    static Immortal<EnvironmentStack> stack;
    return *stack;
}

/// Copies the fields that a snapshot and the engine have under one name and type, in either direction.
template <class From, class To>
void CopyCommonFields(const From& from, To& to) {
    to.subtractiveShadowColor = from.subtractiveShadowColor;
    // The type of `from.ambientMode` picks the overload, so this one line converts in both
    // directions.
    to.ambientMode = EnviromentSettingInfo::CovertAmbientMode(from.ambientMode);
    to.ambientIntensity = from.ambientIntensity;
    to.ambientLight = from.ambientLight;
    to.ambientSkyColor = from.ambientSkyColor;
    to.ambientEquatorColor = from.ambientEquatorColor;
    to.ambientGroundColor = from.ambientGroundColor;
    to.defaultReflectionMode = from.defaultReflectionMode;
    to.defaultReflectionResolution = from.defaultReflectionResolution;
    to.reflectionBounces = from.reflectionBounces;
    to.reflectionIntensity = from.reflectionIntensity;
    to.customReflectionTexture = from.customReflectionTexture;
}

} // namespace

void EnviromentSettingInfo::Describe(TypeBuilder<EnviromentSettingInfo>& type) {
    using Info = EnviromentSettingInfo;
    type.Field("skyBox", &Info::skyBox)
        .Field("subtractiveShadowColor", &Info::subtractiveShadowColor)
        .Field("ambientMode", &Info::ambientMode)
        .Field("ambientIntensity", &Info::ambientIntensity)
        .Field("ambientLight", &Info::ambientLight)
        .Field("ambientSkyColor", &Info::ambientSkyColor)
        .Field("ambientEquatorColor", &Info::ambientEquatorColor)
        .Field("ambientGroundColor", &Info::ambientGroundColor)
        .Field("defaultReflectionMode", &Info::defaultReflectionMode)
        .Field("defaultReflectionResolution", &Info::defaultReflectionResolution)
        .Field("reflectionBounces", &Info::reflectionBounces)
        .Field("reflectionIntensity", &Info::reflectionIntensity)
        .Field("customReflectionTexture", &Info::customReflectionTexture);
}

EnviromentSettingInfo EnviromentSettingInfo::CreateFromScene() {
    EnviromentSettingInfo info;
    // The skybox is copied by hand here and in `ApplySettingToScene`, because its name differs in
    // case between the two types and the template cannot reach it.
    info.skyBox = RenderSettings::current().skybox;
    CopyCommonFields(RenderSettings::current(), info);
    // The check runs only on reading. A texture dropped here is therefore cleared in the engine
    // once this snapshot is applied.
    if (info.customReflectionTexture && !info.customReflectionTexture->isCube()) {
        info.customReflectionTexture = nullptr;
    }
    return info;
}

void EnviromentSettingInfo::ApplySettingToScene() const {
    RenderSettings::current().skybox = skyBox;
    CopyCommonFields(*this, RenderSettings::current());
}

EnviromentAmbientMode EnviromentSettingInfo::CovertAmbientMode(AmbientMode mode) {
    if (mode == AmbientMode::Skybox) {
        return EnviromentAmbientMode::Skybox;
    }
    // Whatever is neither `Skybox` nor `Flat` reads as `Gradient`, which is written back as
    // `Trilight`.
    return mode == AmbientMode::Flat ? EnviromentAmbientMode::Color : EnviromentAmbientMode::Gradient;
}

AmbientMode EnviromentSettingInfo::CovertAmbientMode(EnviromentAmbientMode mode) {
    if (mode == EnviromentAmbientMode::Skybox) {
        return AmbientMode::Skybox;
    }
    return mode == EnviromentAmbientMode::Color ? AmbientMode::Flat : AmbientMode::Trilight;
}

void EnviromentSetting::Describe(TypeBuilder<EnviromentSetting>& type) {
    type.Field("SettingInfo", &EnviromentSetting::SettingInfo).Field("m_Inited", &EnviromentSetting::m_Inited);
}

void EnviromentSetting::OnWake() {
    // `std::exchange` sets the flag and returns its old value, so the snapshot is taken at most
    // once. It reads what is in force at that moment, which may be the setting of another
    // component.
    if (!std::exchange(m_Inited, true)) {
        SettingInfo = EnviromentSettingInfo::CreateFromScene();
    }
}

void EnviromentSetting::OnEnabled() {
    // This has to come before applying. The first call of `Stack` takes the default snapshot,
    // which would otherwise record this component's setting as the scene's own.
    Stack().m_ActiveEnvironments.emplace_back(this);
    SettingInfo.ApplySettingToScene();
}

void EnviromentSetting::OnDisabled() {
    std::vector<Ref<EnviromentSetting>>& active = Stack().m_ActiveEnvironments;
    // The component must be gone before the last entry is read, or it would apply itself again.
    // With A, B and C enabled in turn, disabling B applies C once more, and disabling C then
    // brings back A.
    std::erase(active, this);
    (active.empty() ? Stack().m_DefaultSetting : active.back()->SettingInfo).ApplySettingToScene();
}

} // namespace orrin
