#pragma once

#include "engine/gfx/resources/Mesh.h"

namespace orrin::engine {

/// What the sprite shader reads. The colour is linear.
struct ColoredVertex {
    float3 position{};
    float2 uv{};
    Color color;
};

inline void SetVertices(Mesh& mesh, std::span<const ColoredVertex> vertices) {
    mesh.SetAttribute(VertexAttribute::Position, vertices, &ColoredVertex::position);
    mesh.SetAttribute(VertexAttribute::UV0, vertices, &ColoredVertex::uv);
    mesh.SetAttribute(VertexAttribute::Color, vertices, &ColoredVertex::color);
}

} // namespace orrin::engine
