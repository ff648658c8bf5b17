#pragma once

#include "engine/canvas/RectangleTransform.h"
#include "engine/canvas/graphics/VertexHelper.h"

namespace orrin::engine {

/// The ways in which a sprite can cover a rectangle. Lengths are in the rectangle's units.
struct ImageShapes {
    void AddSimple(VertexHelper& mesh) const;
    /// The borders keep their size, unless there is no room for them, and the middle stretches.
    void AddSliced(VertexHelper& mesh) const;
    /// The same, but the middle repeats from the bottom left.
    void AddTiled(VertexHelper& mesh) const;
    /// The part between two fractions of one axis.
    void AddStrip(VertexHelper& mesh, Axis axis, float from, float to) const;
    /// A sector about the centre. Angles are in turns, clockwise from the top; `sweep` may be negative.
    void AddSector(VertexHelper& mesh, float start, float sweep) const;

    Rect rect;
    Color32 color;
    Rect uv{0, 0, 1, 1};
    float2 spriteSize{1};
    /// Left, bottom, right, top.
    float4 border{0};
};

} // namespace orrin::engine
