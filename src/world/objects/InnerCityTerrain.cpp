#include "world/objects/InnerCityTerrain.h"

#include "engine/gfx/resources/Material.h"

namespace orrin {

TerrainType InnerCityTerrain::Type() {
    const AssetRef<Material> material = RenderMaterial();
    const bool isCity = !material || (material->shader() && material->shader()->name() == "Map/InnerCityTerrain");
    return isCity ? TerrainType::InnerCity : TerrainType::None;
}

AssetRef<Material> InnerCityTerrain::RenderMaterial() {
    return MeshRenderer() ? m_MeshRenderer->sharedMaterial : nullptr;
}

void InnerCityTerrain::SetRenderMaterial(const AssetRef<Material>& material) {
    if (MeshRenderer()) {
        m_MeshRenderer->sharedMaterial = material;
    }
}

AssetRef<Texture> InnerCityTerrain::GetTexture(const std::string& property) {
    const AssetRef<Material> material = RenderMaterial();
    return material ? material->GetTexture(property) : nullptr;
}

void InnerCityTerrain::SetTexture(const std::string& property, const AssetRef<Texture>& texture) {
    if (const AssetRef<Material> material = RenderMaterial()) {
        material->SetTexture(property, texture);
    }
}

} // namespace orrin
