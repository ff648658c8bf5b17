#pragma once

#include <span>

#include "engine/gfx/resources/Sprite.h"

namespace orrin {

/// A sprite of a `HUDSpriteAtlas`: its border cuts it into three by three parts, each with a mapping entry.
struct HUDSprite {
    static constexpr int32_t UV_MAPPING_COUNT = 9;

    /// Part `index`, counted in rows from the bottom left, of an area that is cut at these shares of its sides: left,
    /// bottom, right, top.
    static float4 PartOf(const Rect& area, float4 horizontal, float4 vertical, int32_t index);

    HUDSprite() = default;
    HUDSprite(int32_t spriteIndex, int32_t mappingTextureSize, const AssetRef<Sprite>& source);

    /// Writes its nine entries.
    void SetupUVMapping(std::span<Color> uvMappingPixels, float4 outterUV) const;
    float2 GetMappingUV(int32_t index) const;

    /// In pixels, as is the border: left, bottom, right, top.
    float2 size{};
    float4 border{};
    /// As shares of the size.
    float2 pivot{};
    int32_t uvMappingStart = 0;
    AssetRef<Sprite> sprite;
    int32_t MappingTextureSize = 0;
    /// The four cuts along a side, from 0 to 1.
    float4 BorderRatioHorizontal{};
    float4 BorderRatioVertical{};
};

} // namespace orrin
