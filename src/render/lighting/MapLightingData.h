#pragma once

#include <vector>

#include "engine/scene/DataAsset.h"
#include "render/lighting/MapLightDataSingleGroup.h"

namespace orrin::engine {
class Texture;
}

namespace orrin {

struct TerrainTexture {
    static void Describe(TypeBuilder<TerrainTexture>& type);

    AssetRef<Texture> elementTexture;
    AssetRef<Texture> normalTexture;
};

/// The look of one kind of map: its textures, and its light for each time of day or weather.
struct MapLightingGroup {
    static constexpr size_t k_InnerCityLayerCount = 3;

    static void Describe(TypeBuilder<MapLightingGroup>& type);

    /// Hands the textures and the cloud values to the shaders.
    void InitGlobalTexture() const;
    void SetInnerCityTerrainTextures() const;

    AssetRef<Texture> TopBlendTexture;
    /// Without it there are no clouds.
    AssetRef<Texture> TerrainCloudTexture;
    float4 TerrainCloudSizeParam{10, 10, 1, 1};
    float4 TerrainCloudOffsetParam{10, 10, 10, 10};
    /// They replace the inner city's terrain layers when each has both its textures.
    std::vector<TerrainTexture> InnerCityTerrainTextures = std::vector<TerrainTexture>(k_InnerCityLayerCount);
    std::vector<MapLightDataSingleGroup> LightDatas;
};

/// What the module hands to `MapLightingManager`.
///
///     { "$type": "MapLightingData", "LightingGroups": [{ "LightDatas": [{ "GIData": { "skyColor": "#8C99B3" },
///         "LightData": { "lightDir": [48, -60, 0], "lightColor": "#FFFFFF", "lightIntensity": 0.8 } }] }] }
class MapLightingData final : public DataAsset {
public:
    static constexpr size_t k_GroupCount = 6;

    static void Describe(TypeBuilder<MapLightingData>& type);

    std::vector<MapLightingGroup> LightingGroups = std::vector<MapLightingGroup>(k_GroupCount);
};

} // namespace orrin
