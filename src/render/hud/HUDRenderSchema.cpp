/*
 * Holds the configured order of layers and atlases, the default assets and the material values for
 * each font. A canvas's layer name and atlas are each turned into an order, by position in their
 * list or by a negative number for names met at run time, and the two are joined into one sorting
 * number. `Init` has to run after loading for the marked defaults to take effect. The lookups are
 * not const, because they record unlisted names.
 */
#include "render/hud/HUDRenderSchema.h"

#include "core/containers/IndexOf.h"
#include "core/logging/LOG.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/font/Font.h"

namespace orrin {
namespace {

// Lies below the orders that listed and unlisted names receive, and is given together with false.
constexpr int32_t k_NoOrder = INT32_MIN;
// The distance between neighbouring layers in the joined number. Atlas positions must stay below
// it: position 100 in layer 0 would give 100, the same as position 0 in layer 1.
constexpr int32_t k_AtlasesPerLayer = 100;

// The material properties that `SetupMaterialParam` writes, one for each number in
// `HUDFontSchema`.
const PropertyId ID_FaceDilate = "_FaceDilate";
const PropertyId ID_WeightNormal = "_WeightNormal";
const PropertyId ID_OutlineWidth = "_OutlineWidth";
const PropertyId ID_ScaleRatio = "_ScaleRatio";
const PropertyId ID_GradientScale = "_GradientScale";
const PropertyId ID_PixelAlphaScale = "_PixelAlphaScale";

/// -1 for the first name met, -2 for the second.
int32_t UnlistedOrder(std::vector<std::string>& met, const std::string& name, const char* warning) {
    // Only the first meeting warns and records the name. Names are never removed, so a number
    // stays the same for the life of the schema object, but it depends on the order in which names
    // are met.
    if (IndexOf(met, name) < 0) {
        LOG::WARN(warning + name);
        met.push_back(name);
    }
    return -(IndexOf(met, name) + 1);
}

} // namespace

void HUDAtlasSchema::Describe(TypeBuilder<HUDAtlasSchema>& type) {
    type.Field("Atlas", &HUDAtlasSchema::Atlas).Field("IsDefault", &HUDAtlasSchema::IsDefault);
}

std::string HUDAtlasSchema::name() const {
    return Atlas ? Atlas->name() : std::string();
}

void HUDFontSchema::Describe(TypeBuilder<HUDFontSchema>& type) {
    type.Field("m_FontAsset", &HUDFontSchema::m_FontAsset)
        .Field("m_FaceDilate", &HUDFontSchema::m_FaceDilate)
        .Field("m_WeightNormal", &HUDFontSchema::m_WeightNormal)
        .Field("m_OutlineWidth", &HUDFontSchema::m_OutlineWidth)
        .Field("m_ScaleRatio", &HUDFontSchema::m_ScaleRatio)
        .Field("m_GradientScale", &HUDFontSchema::m_GradientScale)
        .Field("m_PixelAlphaScale", &HUDFontSchema::m_PixelAlphaScale)
        .Field("IsDefault", &HUDFontSchema::IsDefault);
}

// These strings are the keys in the asset's data, so renaming one cuts off existing files. The
// lists of unlisted names are left out and remain run-time state.
void HUDRenderSchema::Describe(TypeBuilder<HUDRenderSchema>& type) {
    type.Field("HUDRenderShader", &HUDRenderSchema::HUDRenderShader)
        .Field("DefaultSpriteAtlas", &HUDRenderSchema::DefaultSpriteAtlas)
        .Field("DefaultFontAsset", &HUDRenderSchema::DefaultFontAsset)
        .Field("SortingLayer", &HUDRenderSchema::SortingLayer)
        .Field("TotalAtlas", &HUDRenderSchema::TotalAtlas)
        .Field("m_FontSchemas", &HUDRenderSchema::m_FontSchemas);
}

void HUDRenderSchema::Init() {
    // A marked entry replaces the default that was loaded with the asset; with none marked, the
    // loaded one stays. The fonts below follow the same rule.
    if (const int32_t index = IndexOf(TotalAtlas, true, &HUDAtlasSchema::IsDefault); index >= 0) {
        DefaultSpriteAtlas = TotalAtlas[index].Atlas;
    }
    if (const int32_t index = IndexOf(m_FontSchemas, true, &HUDFontSchema::IsDefault); index >= 0) {
        DefaultFontAsset = m_FontSchemas[index].m_FontAsset;
    }
}

bool HUDRenderSchema::GetLayerOrder(const std::string& layerName, int32_t& layerOrder) {
    if (layerName.empty()) {
        layerOrder = k_NoOrder;
        return false;
    }
    const int32_t index = IndexOf(SortingLayer, layerName);
    // The position in the list is the order. With "Default" and "Damage" listed, "Damage" gives 1,
    // and the first unlisted name gives -1.
    layerOrder = index >= 0 ? index : UnlistedOrder(m_AdditionalLayerName, layerName, "未找到指定的LayerName配置:");
    return true;
}

bool HUDRenderSchema::GetAtlasOrder(const AssetRef<SpriteAtlas>& atlas, int32_t& atlasOrder) {
    if (!atlas) {
        atlasOrder = k_NoOrder;
        return false;
    }
    const int32_t index = IndexOf(TotalAtlas, atlas, &HUDAtlasSchema::Atlas);
    // Listed atlases are matched by asset, unlisted ones by name, so two unlisted atlases of the
    // same name share one order.
    atlasOrder = index >= 0 ? index : UnlistedOrder(m_AdditionalAtlasName, atlas->name(), "未找到指定的Atlas配置:");
    return true;
}

bool HUDRenderSchema::GetSortingLayerId(const std::string& layerName, const AssetRef<SpriteAtlas>& atlas,
                                        int32_t& layerId) {
    int32_t layerOrder = 0;
    int32_t atlasOrder = 0;
    // An empty layer name ends this early, so the atlas is neither looked up nor recorded as
    // unlisted.
    const bool hasBoth = GetLayerOrder(layerName, layerOrder) && GetAtlasOrder(atlas, atlasOrder);
    // Layer 2 with atlas 5 gives 205. An unlisted layer at -1 with atlas 5 gives -95, below layer
    // 0, and an unlisted atlas at -1 in layer 1 gives 99, just under that layer's listed ones.
    layerId = hasBoth ? layerOrder * k_AtlasesPerLayer + atlasOrder : k_NoOrder;
    return hasBoth;
}

void HUDRenderSchema::SetupMaterialParam(const AssetRef<Font>& fontAsset, Material& material) const {
    const int32_t index = IndexOf(m_FontSchemas, fontAsset, &HUDFontSchema::m_FontAsset);
    // The material then keeps the values it already has.
    if (index < 0) {
        return;
    }
    const HUDFontSchema& font = m_FontSchemas[index];
    material.SetFloat(ID_FaceDilate, font.m_FaceDilate);
    material.SetFloat(ID_WeightNormal, font.m_WeightNormal);
    material.SetFloat(ID_OutlineWidth, font.m_OutlineWidth);
    material.SetFloat(ID_ScaleRatio, font.m_ScaleRatio);
    material.SetFloat(ID_GradientScale, font.m_GradientScale);
    material.SetFloat(ID_PixelAlphaScale, font.m_PixelAlphaScale);
}

} // namespace orrin
