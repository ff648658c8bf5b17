#pragma once

#include <optional>

#include "core/app/SingletonObj.h"
#include "core/assets/AssetHandler.h"
#include "render/lighting/MapLightingData.h"

namespace orrin::engine {
class Shader;
}

namespace orrin {

class MapFlashLightEffect;

/// Puts one light of the map's lighting data on the screen, blends to the next in real time, and lets one lightning
/// effect play on top. While nothing blends or flashes it writes nothing. Main thread only.
///
///     MapLightingManager::Instance().SetLightData(data);
///     MapLightingManager::Instance().SetLightInfo(k_Night, 2);
///
/// An index that the data lacks throws.
class MapLightingManager final : public SingletonObj<MapLightingManager> {
public:
    void SetLightData(AssetRef<MapLightingData> data);
    void SetLightGroupIndex(int32_t groupIndex);
    /// Takes the group from the data anew. A blend starts again, toward that group's light.
    void RefreshLightGroup();

    /// Blends from the light on the screen over `timeLen` seconds; without a time it is applied at once.
    void SetLightInfo(int32_t lightIndex, float timeLen);
    /// The light on the screen, without the lightning.
    MapLightDataSingleGroup GetCurrentLightInfo() const;

    /// The world calls this every frame.
    void LateUpdate();

    /// False while any effect has the light.
    bool SetFlashLight(Ref<MapFlashLightEffect> flashLight);
    void RemoveFlashLight(Ref<MapFlashLightEffect> flashLight);

    /// A completion for whoever loads a fog shader. The handler stays theirs.
    void OnFogShaderLoadDone(const AssetHandlerPtr<Shader>& handler);
    const AssetRef<Shader>& GetFogShader() const { return m_FogShader; }

    /// Forgets the data and ends a blend; the screen keeps the light that it has.
    void Clear();

private:
    static constexpr float k_NoBlend = -1;

    void OnCreate() override;
    void OnRelease() override;

    bool isBlending() const { return m_LightInfoLerpTimeLen > 0; }
    float elapsed() const;
    void EndBlend();
    void Apply();
    DirectionalLightEffect& mainLight();

    Ref<DirectionalLightEffect> m_MainLight;
    AssetRef<MapLightingData> m_LightData;
    int32_t m_CurLightGroupIndex = 0;
    int32_t m_CurLightIndex = 0;
    AssetRef<Shader> m_FogShader;
    float m_LightInfoSetTime = 0;
    float m_LightInfoLerpTimeLen = k_NoBlend;
    std::optional<MapLightingGroup> m_LightGroup;
    /// During a blend, its start.
    MapLightDataSingleGroup m_CurrentLightInfo;
    MapLightDataSingleGroup m_TargetLightInfo;
    Ref<MapFlashLightEffect> m_FlashLighting;
};

} // namespace orrin
