#pragma once

#include "engine/math/Vector.h"

namespace orrin::engine {

/// `R8` reaches a shader in the red channel. `RGBA8Srgb` holds gamma values, which shaders read and write as linear.
enum class TextureFormat : uint8_t { R8, RGBA8, RGBA8Srgb, RGBAHalf };
enum class TextureFilter : uint8_t { Point, Bilinear };
enum class TextureWrap : uint8_t { Clamp, Repeat };

constexpr size_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::R8 ? 1 : format == TextureFormat::RGBAHalf ? 8 : 4;
}

inline constexpr int k_MaxTextureSide = 16384;
inline constexpr int k_CubeFaceCount = 6;

/// In pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct TextureLayout {
    int2 size{1, 1};
    TextureFormat format = TextureFormat::RGBA8Srgb;
    bool isCube = false;
    /// Only for a render target, whose smaller levels are made when the drawing moves on to another.
    bool hasMips = false;
};

/// The values are the attribute locations. Those least used come last, where the vectors of instances may take over.
enum class VertexAttribute : uint8_t { Position, UV0, Color, UV1, Normal, Tangent, UV2, UV3 };
inline constexpr int k_VertexAttributeCount = 8;
inline constexpr int k_AttributeLocationCount = 16;
inline constexpr int k_MaxInstanceVectors = 12;

constexpr int LocationOfInstanceVector(int index) {
    return k_AttributeLocationCount - 1 - index;
}

enum class AttributeFormat : uint8_t { None, Float2, Float3, Float4, Color32, Unsigned4 };

constexpr size_t SizeOf(AttributeFormat format) {
    constexpr size_t k_Sizes[] = {0, 8, 12, 16, 4, 16};
    return k_Sizes[static_cast<int>(format)];
}

} // namespace orrin::engine
