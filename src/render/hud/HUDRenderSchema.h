#pragma once

#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace orrin {

namespace engine {
class Font;
class Material;
class Shader;
class SpriteAtlas;
} // namespace engine

struct HUDAtlasSchema {
    static void Describe(TypeBuilder<HUDAtlasSchema>& type);

    /// The atlas's.
    std::string name() const;

    AssetRef<SpriteAtlas> Atlas;
    bool IsDefault = false;
};

/// How a font's distance fields are drawn. The first three are shares of the field's reach, and together with the
/// ratio that scales them they must stay below 1.
struct HUDFontSchema {
    static void Describe(TypeBuilder<HUDFontSchema>& type);

    AssetRef<Font> m_FontAsset;
    float m_FaceDilate = 0;
    /// Counts a quarter.
    float m_WeightNormal = 0;
    float m_OutlineWidth = 0;
    float m_ScaleRatio = 1;
    /// The font's `spread`.
    float m_GradientScale = 1;
    /// Above 1 it sharpens the edges.
    float m_PixelAlphaScale = 1;
    bool IsDefault = false;
};

/// What the HUD is drawn with, and in which order:
///
///     { "$type": "HUDRenderSchema", "HUDRenderShader": "HUD/Batch", "SortingLayer": ["Default", "Damage"],
///       "TotalAtlas": [{ "Atlas": "Atlas/HUD", "IsDefault": true }],
///       "m_FontSchemas": [{ "m_FontAsset": "Fonts/HUD", "m_GradientScale": 6, "IsDefault": true }] }
class HUDRenderSchema final : public DataAsset {
public:
    static void Describe(TypeBuilder<HUDRenderSchema>& type);

    /// Takes the defaults from the entries that are marked so.
    void Init();

    /// One that is not listed is warned of once, and from then on lies below all that are. Only an empty name or no
    /// atlas answers false, with the lowest number.
    bool GetLayerOrder(const std::string& layerName, int32_t& layerOrder);
    bool GetAtlasOrder(const AssetRef<SpriteAtlas>& atlas, int32_t& atlasOrder);
    /// Both orders as one number, in which the layer counts first.
    bool GetSortingLayerId(const std::string& layerName, const AssetRef<SpriteAtlas>& atlas, int32_t& layerId);

    /// Changes nothing for a font that is not listed.
    void SetupMaterialParam(const AssetRef<Font>& fontAsset, Material& material) const;

    AssetRef<Shader> HUDRenderShader;
    AssetRef<SpriteAtlas> DefaultSpriteAtlas;
    AssetRef<Font> DefaultFontAsset;
    /// Both lowest first.
    std::vector<std::string> SortingLayer;
    std::vector<HUDAtlasSchema> TotalAtlas;
    std::vector<HUDFontSchema> m_FontSchemas;

private:
    std::vector<std::string> m_AdditionalLayerName;
    std::vector<std::string> m_AdditionalAtlasName;
};

} // namespace orrin
