#pragma once

#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

/// Drawing aids in world space. They are only recorded, for a tool to show, and last until the next frame begins.
/// Main thread only.
namespace orrin::engine::DebugDraw {

struct Line {
    float3 from{};
    float3 to{};
    Color color;
};

struct WireSphere {
    float3 center{};
    float radius = 0;
    Color color;
};

/// The colour of what is drawn from now on; white at first.
Color color();
void SetColor(Color color);

void DrawLine(float3 from, float3 to);
void DrawWireBox(const Bounds& box);
void DrawWireSphere(float3 center, float radius);

std::span<const Line> lines();
std::span<const WireSphere> wireSpheres();

} // namespace orrin::engine::DebugDraw
