#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace orrin::engine {

/// One byte to a pixel, in rows from the bottom up.
struct GlyphImage {
    /// Makes it all zeros.
    void Reset(int2 newSize) {
        size = newSize;
        pixels.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
    }

    bool empty() const { return pixels.empty(); }
    uint8_t& at(int x, int y) { return pixels[y * size.x + x]; }

    int2 size{};
    std::vector<uint8_t> pixels;
};

} // namespace orrin::engine
