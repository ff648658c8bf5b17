/*
 * Builds solids as lists of flat faces. Rings of corners are joined into prisms, a box is a
 * stretched prism of four sides, and `At` answers a placed copy without touching the original. The
 * winding of the corners decides which way a normal points, so each step has to keep it.
 */
#include "art/Shape.h"

#include <numbers>

namespace orrin::sample::art {
namespace {

/// Clockwise from above.
std::vector<float3> Ring(int sides, float radius, float height) {
    const float halfStep = std::numbers::pi_v<float> / static_cast<float>(sides);
    // From the middle of a side out to a corner: with 4 sides and a radius of 0.5 it is 0.707,
    // which puts the corners at ±0.5.
    const float reach = radius / std::cos(halfStep);
    std::vector<float3> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = halfStep * static_cast<float>(2 * i + 1);
        corners.emplace_back(reach * std::sin(angle), height, reach * std::cos(angle));
    }
    return corners;
}

} // namespace

Shape Shape::Box(float3 size) {
    return Prism(4, 0.5f, 0.5f, 1).At({0, -size.y / 2, 0}, {}, size);
}

Shape Shape::Prism(int sides, float bottomRadius, float topRadius, float height) {
    const std::vector<float3> bottom = Ring(sides, bottomRadius, 0);
    const std::vector<float3> top = Ring(sides, topRadius, height);
    const bool isPointed = topRadius == 0;
    Shape shape;
    // Reversed, since the bottom is seen from below.
    shape.faces.emplace_back(bottom.rbegin(), bottom.rend());
    if (!isPointed) {
        shape.faces.push_back(top);
    }
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        // With a point, the top corners coincide, so the side stays a triangle.
        shape.faces.push_back({bottom[i], bottom[next], top[next]});
        if (!isPointed) {
            shape.faces.back().push_back(top[i]);
        }
    }
    return shape;
}

Shape Shape::Patch(float2 size) {
    const float2 half = size / 2.0f;
    return {{{{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}}}};
}

float3 Shape::NormalOf(const std::vector<float3>& face) {
    return NormalizeSafe(Cross(face.at(1) - face[0], face.at(2) - face[0]));
}

Shape Shape::At(float3 position, float3 degrees, float3 scale) const {
    const quaternion rotation = FromEuler(degrees);
    Shape placed = *this;
    for (std::vector<float3>& face : placed.faces) {
        for (float3& corner : face) {
            // Scaled before it is turned, so the scale follows the shape's own axes.
            corner = position + rotation * (corner * scale);
        }
    }
    return placed;
}

} // namespace orrin::sample::art
