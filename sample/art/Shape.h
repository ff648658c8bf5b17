#pragma once

#include <vector>

#include "engine/math/Quaternion.h"

namespace orrin::sample::art {

/// Flat convex faces, each clockwise from outside.
struct Shape {
    /// Around the origin.
    static Shape Box(float3 size);
    /// Standing on the origin, with a flat side towards +z; a radius reaches the middle of a side.
    static Shape Prism(int sides, float bottomRadius, float topRadius, float height);
    static Shape Cone(int sides, float radius, float height) { return Prism(sides, radius, 0, height); }
    /// A single rectangle around the origin that faces +z.
    static Shape Patch(float2 size);

    static float3 NormalOf(const std::vector<float3>& face);

    /// Scaled, turned by Euler angles in degrees, and moved. The scale must not mirror.
    Shape At(float3 position, float3 degrees = {}, float3 scale = float3(1)) const;

    std::vector<std::vector<float3>> faces;
};

} // namespace orrin::sample::art
