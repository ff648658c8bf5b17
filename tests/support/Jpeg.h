#pragma once

#include <gmock/gmock.h>
#include <stb/stb_image_write.h>

#include "engine/base/files/ByteStream.h"
#include "engine/math/Color.h"

// stb's writer is compiled into the engine, beside its PNG encoder.
namespace orrin::test {

/// A JPEG file of the pixels, which are bottom row first as a `Bitmap`'s, at the best quality.
inline Bytes MakeJpeg(std::span<const Color32> pixels, int2 size) {
    constexpr int k_Best = 100;
    std::vector<Color32> topRowFirst;
    for (int row = size.y - 1; row >= 0; --row) {
        const auto first = pixels.begin() + static_cast<ptrdiff_t>(row) * size.x;
        topRowFirst.insert(topRowFirst.end(), first, first + size.x);
    }
    Bytes file;
    const auto append = [](void* out, void* data, int length) {
        static_cast<Bytes*>(out)->insert(static_cast<Bytes*>(out)->end(), static_cast<uint8_t*>(data),
                                         static_cast<uint8_t*>(data) + length);
    };
    stbi_write_jpg_to_func(append, &file, size.x, size.y, 4, topRowFirst.data(), k_Best);
    return file;
}

/// 16 x 16 pixels, `lower` in the bottom half and `upper` above it.
inline Bytes MakeTwoColourJpeg(Color32 lower, Color32 upper) {
    constexpr int k_Side = 16;
    std::vector<Color32> pixels(k_Side * k_Side / 2, lower);
    pixels.resize(k_Side * k_Side, upper);
    return MakeJpeg(pixels, {k_Side, k_Side});
}

/// Opaque, and near enough for a JPEG's rounding.
inline testing::Matcher<Color32> IsAbout(Color32 colour) {
    constexpr int k_Steps = 8;
    const auto near = [](uint8_t value, uint8_t expected) { return std::abs(value - expected) <= k_Steps; };
    return testing::Truly([=](Color32 found) {
        return near(found.r, colour.r) && near(found.g, colour.g) && near(found.b, colour.b) && found.a == 255;
    });
}

} // namespace orrin::test
