/*
 * Writes a group's textures, cloud vectors and two keywords to the global shader values, and lists
 * the fields of the asset types. `InitGlobalTexture` sets the single values first and ends with
 * the inner city's layers, which can also be written by themselves. Global values stay until
 * something overwrites them, so a group has to switch off what it doesn't use.
 */
#include "render/lighting/MapLightingData.h"

#include "engine/base/strings/Format.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"

namespace orrin {
namespace {

/// Answers whether there is a texture.
bool SetLayerTexture(std::string_view nameFormat, size_t number, const AssetRef<Texture>& texture) {
    // A missing texture is not written, so its name keeps the texture set before; the caller needs
    // the answer to know this.
    if (texture) {
        ShaderGlobals().SetTexture(Format(nameFormat, number), texture);
    }
    return static_cast<bool>(texture);
}

} // namespace

void TerrainTexture::Describe(TypeBuilder<TerrainTexture>& type) {
    type.Field("elementTexture", &TerrainTexture::elementTexture)
        .Field("normalTexture", &TerrainTexture::normalTexture);
}

void MapLightingGroup::Describe(TypeBuilder<MapLightingGroup>& type) {
    type.Field("TopBlendTexture", &MapLightingGroup::TopBlendTexture)
        .Field("TerrainCloudTexture", &MapLightingGroup::TerrainCloudTexture)
        .Field("TerrainCloudSizeParam", &MapLightingGroup::TerrainCloudSizeParam)
        .Field("TerrainCloudOffsetParam", &MapLightingGroup::TerrainCloudOffsetParam)
        .Field("InnerCityTerrainTextures", &MapLightingGroup::InnerCityTerrainTextures)
        .Field("LightDatas", &MapLightingGroup::LightDatas);
}

void MapLightingGroup::InitGlobalTexture() const {
    ShaderInputs& globals = ShaderGlobals();
    globals.SetTexture(StaticShaderID::ID_TopBlendMap, TopBlendTexture);
    globals.SetTexture(StaticShaderID::ID_TerrainCloudMask, TerrainCloudTexture);
    globals.SetVector(StaticShaderID::ID_TerrainCloudSizeParam, TerrainCloudSizeParam);
    globals.SetVector(StaticShaderID::ID_TerrainCloudOffsetParam, TerrainCloudOffsetParam);
    // Written for both outcomes, or a group without clouds would keep those of the group before
    // it.
    globals.SetKeyword("_TERRAIN_CLOUD_OPEN", static_cast<bool>(TerrainCloudTexture));
    SetInnerCityTerrainTextures();
}

void MapLightingGroup::SetInnerCityTerrainTextures() const {
    bool isComplete = true;
    // Shader names count from 1, so index 0 fills `_InnerAlbedoPack1` and `_InnerNormalPack1`. The
    // first missing texture ends the loop.
    for (size_t i = 0; isComplete && i < InnerCityTerrainTextures.size(); ++i) {
        const TerrainTexture& layer = InnerCityTerrainTextures[i];
        isComplete = SetLayerTexture("_InnerAlbedoPack{0}", i + 1, layer.elementTexture) &&
                     SetLayerTexture("_InnerNormalPack{0}", i + 1, layer.normalTexture);
    }
    // One gap turns the whole override off, although the layers before it have already been
    // written.
    ShaderGlobals().SetKeyword("_INNER_LEYER_OVERRIDE", isComplete);
}

void MapLightingData::Describe(TypeBuilder<MapLightingData>& type) {
    type.Field("LightingGroups", &MapLightingData::LightingGroups);
}

} // namespace orrin
