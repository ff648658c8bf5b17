/*
 * Cuts a sprite at its borders into nine parts and writes the texture coordinates of each to
 * consecutive mapping entries.
 */
#include "render/hud/assets/HUDSprite.h"

#include "render/hud/assets/HUDRenderAsset.h"

namespace orrin {

float4 HUDSprite::PartOf(const Rect& area, float4 horizontal, float4 vertical, int32_t index) {
    // Index 5 is column 2 of row 1, the right part of the middle row.
    const int32_t column = index % 3;
    const int32_t row = index / 3;
    return {area.min() + area.size() * float2(horizontal[column], vertical[row]),
            area.min() + area.size() * float2(horizontal[column + 1], vertical[row + 1])};
}

// Sprite 2 starts at entry 18. A width of 100 with borders of 10 left and 20 right is cut at 0,
// 0.1, 0.8 and 1. The size is declared first because the shares divide by it.
HUDSprite::HUDSprite(int32_t spriteIndex, int32_t mappingTextureSize, const AssetRef<Sprite>& source)
    : size(source->rect().size()),
      border(source->border()),
      pivot(source->pivot() / size),
      uvMappingStart(spriteIndex * UV_MAPPING_COUNT),
      sprite(source),
      MappingTextureSize(mappingTextureSize),
      BorderRatioHorizontal(0, border.x / size.x, 1 - border.z / size.x, 1),
      BorderRatioVertical(0, border.y / size.y, 1 - border.w / size.y, 1) {}

void HUDSprite::SetupUVMapping(std::span<Color> uvMappingPixels, float4 outterUV) const {
    const Rect area = Rect::FromMinMax({outterUV.x, outterUV.y}, {outterUV.z, outterUV.w});
    for (int32_t i = 0; i < UV_MAPPING_COUNT; ++i) {
        At(uvMappingPixels, uvMappingStart + i) = ToColor(PartOf(area, BorderRatioHorizontal, BorderRatioVertical, i));
    }
}

float2 HUDSprite::GetMappingUV(int32_t index) const {
    // A default record has no texture side, and dividing by it is avoided here.
    return MappingTextureSize > 0 ? HUDRenderAsset::MappingUV(uvMappingStart + index, MappingTextureSize) : float2{};
}

} // namespace orrin
