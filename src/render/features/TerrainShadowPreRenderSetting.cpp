/*
 * Owns the texture of the terrain pass and replaces it when the wanted size changes.
 */
#include "render/features/TerrainShadowPreRenderSetting.h"

#include "engine/gfx/pipeline/RenderPass.h"
#include "render/StaticShaderID.h"

namespace orrin {

void TerrainShadowPreRenderSetting::Release() {
    // The member is cleared first, so a repeated call finds nothing to destroy.
    if (const AssetRef<RenderTexture> target = std::exchange(m_RenderTarget, nullptr)) {
        target->DestroyImmediately();
    }
}

const AssetRef<RenderTexture>& TerrainShadowPreRenderSetting::RefreshRenderTarget(const RenderingData& renderingData) {
    const CameraData& camera = renderingData.cameraData;
    // Dividing by the camera's scale undoes it: 960 pixels at a scale of 0.5 stand for 1920, and a
    // RenderScale of 0.25 then gives 480. The lower bound of 1 prevents an empty texture.
    const auto scale = [&](int side) {
        return std::max(1, ToInt(static_cast<float>(side) / camera.renderScale * RenderScale));
    };
    const int2 size(scale(camera.targetDescriptor.width), scale(camera.targetDescriptor.height));
    if (!m_RenderTarget || m_RenderTarget->size() != size) {
        Release();
        m_RenderTarget = MakeAsset<RenderTexture>(RenderTextureDescriptor{size.x, size.y, TextureFormat::RGBA8Srgb});
        m_RenderTarget->SetFilter(TextureFilter::Point);
        m_RenderTarget->SetWrap(TextureWrap::Repeat);
        m_RenderTarget->SetName(StaticShaderID::ID_TerrainAndShadowTexture.name());
    }
    return m_RenderTarget;
}

} // namespace orrin
