/*
 * Packs a tile position into two 16-bit numbers, with arithmetic by component. Operators compute
 * in `int` and narrow in the constructor.
 */
#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// A tile's coordinates. Conversions and arithmetic wrap to 16 bits.
struct Short2 {
    static void Describe(TypeBuilder<Short2>& type);

    constexpr Short2() = default;
    // 40000 becomes -25536, with no error.
    constexpr Short2(int px, int py) : x(static_cast<int16_t>(px)), y(static_cast<int16_t>(py)) {}
    constexpr explicit Short2(int both) : Short2(both, both) {}
    constexpr explicit Short2(int2 value) : Short2(value.x, value.y) {}

    constexpr Short2 operator+(Short2 other) const { return {x + other.x, y + other.y}; }
    constexpr Short2 operator-(Short2 other) const { return {x - other.x, y - other.y}; }
    constexpr Short2 operator*(Short2 other) const { return {x * other.x, y * other.y}; }
    // Scales both components: (1, 0) * 4 is (4, 0).
    constexpr Short2 operator*(int factor) const { return *this * Short2(factor); }

    /// These two compare each component; `Equals` compares both.
    constexpr bool2 operator==(Short2 other) const { return {x == other.x, y == other.y}; }
    // Gives a `bool2`, so it is true for each component that differs, not for the pair.
    constexpr bool2 operator!=(Short2 other) const { return {x != other.x, y != other.y}; }
    constexpr bool Equals(Short2 other) const { return x == other.x && y == other.y; }

    // Agrees with `Equals`. A hash container needs `Equals` as its predicate too, since `==` does
    // not give a single bool.
    size_t GetHashCode() const { return std::hash<int2>()({x, y}); }

    /// "(x,y)".
    std::string ToString() const;

    int16_t x = 0;
    int16_t y = 0;
};

} // namespace orrin
