#pragma once

#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/scene/Component.h"

namespace orrin {

enum class EnviromentAmbientMode : int32_t { Skybox, Color, Gradient };

/// A snapshot of the engine's `RenderSettings`.
struct EnviromentSettingInfo {
    static void Describe(TypeBuilder<EnviromentSettingInfo>& type);

    /// A reflection texture that is no cube map is read as none.
    static EnviromentSettingInfo CreateFromScene();
    void ApplySettingToScene() const;

    static EnviromentAmbientMode CovertAmbientMode(AmbientMode mode);
    static AmbientMode CovertAmbientMode(EnviromentAmbientMode mode);

    AssetRef<Material> skyBox;
    Color subtractiveShadowColor;
    EnviromentAmbientMode ambientMode = EnviromentAmbientMode::Skybox;
    float ambientIntensity = 0;
    Color ambientLight;
    Color ambientSkyColor;
    Color ambientEquatorColor;
    Color ambientGroundColor;
    ReflectionMode defaultReflectionMode = ReflectionMode::Skybox;
    int32_t defaultReflectionResolution = 0;
    int32_t reflectionBounces = 0;
    float reflectionIntensity = 0;
    AssetRef<Texture> customReflectionTexture;
};

/// The setting of the one that was enabled last is in force. With none enabled, the scene's own comes back.
class EnviromentSetting final : public Component {
public:
    static void Describe(TypeBuilder<EnviromentSetting>& type);

    EnviromentSettingInfo SettingInfo;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// A template that has its own setting stores true; otherwise waking takes the scene's.
    bool m_Inited = false;
};

} // namespace orrin
