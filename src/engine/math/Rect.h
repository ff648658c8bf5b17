#pragma once

#include "engine/math/Vector.h"

namespace orrin::engine {

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(float2 min, float2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr float2 min() const { return {x, y}; }
    constexpr float2 max() const { return {xMax(), yMax()}; }
    constexpr float2 size() const { return {width, height}; }
    constexpr float2 center() const { return {x + width / 2, y + height / 2}; }

    /// The left and bottom edges belong to it, the right and top ones do not.
    constexpr bool Contains(float2 point) const {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    bool operator==(const Rect&) const = default;
};

} // namespace orrin::engine
