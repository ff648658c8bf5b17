/*
 * Keeps a list of the groups that use an asset and sets up their materials; a group is listed once
 * however often it is added.
 */
#include "render/hud/assets/HUDRenderAsset.h"

#include "engine/gfx/resources/Material.h"
#include "render/hud/assets/HUDAssetGroup.h"

namespace orrin {

void HUDRenderAsset::UsedBy(HUDAssetGroup& group) {
    if (std::ranges::count(m_UsedAssetGroup, &group) == 0) {
        m_UsedAssetGroup.push_back(&group);
    }
    SetupMaterial(*group.material);
}

void HUDRenderAsset::RefreshAllMaterial() const {
    for (const HUDAssetGroup* group : m_UsedAssetGroup) {
        SetupMaterial(*group->material);
    }
}

AssetRef<Texture> HUDRenderAsset::CreateMappingTexture(int32_t side, std::string name) {
    const auto texture = MakeAsset<Texture>(side, side, TextureFormat::RGBAHalf);
    // Neighbouring texels belong to unrelated rectangles, so blending them would give coordinates
    // of neither.
    texture->SetFilter(TextureFilter::Point);
    texture->SetName(std::move(name));
    return texture;
}

} // namespace orrin
