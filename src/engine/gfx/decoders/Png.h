#pragma once

#include "engine/gfx/resources/Texture.h"

namespace orrin::engine {

/// Plain pixels, which any thread may make: RGBA with 8 bits each, bottom row first.
struct Bitmap {
    int2 size{};
    Bytes pixels;
};

/// Throws a `FormatError` that begins with `name` for an image too large to decode: checked from a file's header
/// before anything is decoded.
void CheckImageSize(int2 size, std::string_view name);

/// Whether the bytes begin as a PNG file does.
bool IsPng(std::span<const uint8_t> bytes);
/// Any thread. Throws a `FormatError` that begins with `name`.
Bitmap DecodePng(std::span<const uint8_t> bytes, std::string_view name);
/// Any thread. The bottom row comes first in `pixels`.
Bytes EncodePng(std::span<const Color32> pixels, int2 size);

/// An sRGB texture.
AssetRef<Texture> CreateTexture(Bitmap bitmap);

} // namespace orrin::engine
