#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Asset.h"
#include "render/features/RenderFeatureSettings.h"

namespace orrin {

namespace engine {
class RenderTexture;
struct RenderingData;
} // namespace engine

/// How the terrain and the shadows that are projected on it are drawn, and the texture that they are drawn into.
class TerrainShadowPreRenderSetting final : public RenderFeatureSettingBase {
public:
    RenderFeatureType featureType() const override { return RenderFeatureType::TerrainAndShadowPreRender; }
    bool enabled() const override { return true; }
    bool IsEnable(const CameraData& cameraData) const override { return IsEnableForWorld(cameraData); }
    void Release() override;

    /// The texture, made anew when the size that it should have has changed.
    const AssetRef<RenderTexture>& RefreshRenderTarget(const RenderingData& renderingData);

    /// The texture's size over the screen's, whatever the camera's own render scale.
    float RenderScale = 1;
    /// Toward the light. A change of this or of the colour reaches the shadow draws one frame late.
    float4 ShadowProjectorDir{FromEuler({48, -100, 0}) * float3(0, 0, -1), 0};
    Color ShadowProjectorColor{0, 0, 0, 0.4f};
    bool ShadowEnabled = true;

private:
    AssetRef<RenderTexture> m_RenderTarget;
};

} // namespace orrin
