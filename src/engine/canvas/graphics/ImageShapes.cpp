/*
 * Appends the quads and triangle fans by which a sprite covers a rectangle. Sliced and tiled
 * images share one path, which cuts each axis into spans and makes a quad of every pair of a
 * horizontal and a vertical span. Strips and sectors are worked out in fractions of a unit square,
 * which PointIn maps onto both the rectangle and the UVs, so a partial fill uncovers the picture
 * in place instead of squeezing it.
 */
#include "engine/canvas/graphics/ImageShapes.h"

namespace orrin::engine {
namespace {

/// Tiles grow rather than exceed this many along an axis.
constexpr float k_MaxTiles = 120;

/// A stretch of one axis, and what of the texture covers it.
struct Span {
    float from;
    float to;
    float uvFrom;
    float uvTo;
};

/// Visits the first border, the middle and the second border of an axis, leaving out what has no length.
template <class Visit>
void ForEachSpan(const ImageShapes& image, Axis axis, bool isTiled, Visit visit) {
    const float2 border{image.border[axis], image.border[axis + 2]};
    const float length = Max(image.rect.size()[axis], 0.0f);
    // Borders that do not fit shrink together: 10 and 30 in a length of 20 become 5 and 15, which
    // leaves no middle. The UV borders below are not shrunk, so a squeezed border still shows its
    // whole part of the texture.
    const float2 drawn = border * Min(length / (border.x + border.y), 1.0f);
    const float2 uvBorder = border * image.uv.size()[axis] / image.spriteSize[axis];
    const Span whole{image.rect.min()[axis], image.rect.min()[axis] + length, image.uv.min()[axis],
                     image.uv.max()[axis]};
    const Span middle{whole.from + drawn.x, whole.to - drawn.y, whole.uvFrom + uvBorder.x, whole.uvTo - uvBorder.y};

    if (drawn.x > 0) {
        visit(Span{whole.from, middle.from, whole.uvFrom, middle.uvFrom});
    }
    const float room = middle.to - middle.from;
    const float natural = image.spriteSize[axis] - border.x - border.y;
    // A middle of 4 in a room of 1000 would need 250 tiles, so the tile grows to 1000 / 120, about
    // 8.3. Untiled, or with borders that use up the sprite, the middle is one piece as long as the
    // room.
    const float tile = isTiled && natural > 0 ? Max(natural, room / k_MaxTiles) : room;
    for (int i = 0, count = room > 0 ? CeilToInt(room / tile) : 0; i < count; ++i) {
        const float from = middle.from + static_cast<float>(i) * tile;
        const float to = Min(middle.from + static_cast<float>(i + 1) * tile, middle.to);
        // The last tile is cut, not squeezed: a room of 25 with tiles of 10 ends in a piece of 5,
        // which gets the first half of the middle's UVs.
        visit(Span{from, to, middle.uvFrom, Lerp(middle.uvFrom, middle.uvTo, (to - from) / tile)});
    }
    if (drawn.y > 0) {
        visit(Span{middle.to, whole.to, middle.uvTo, whole.uvTo});
    }
}

// Borders on all sides make up to nine quads when sliced. When tiled, the edges repeat along their
// length too, since each span of one axis meets every tile of the other.
void AddSpans(const ImageShapes& image, VertexHelper& mesh, bool isTiled) {
    ForEachSpan(image, k_Horizontal, isTiled, [&](const Span& x) {
        ForEachSpan(image, k_Vertical, isTiled, [&](const Span& y) {
            mesh.AddQuad(Rect::FromMinMax({x.from, y.from}, {x.to, y.to}), image.color,
                         Rect::FromMinMax({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}));
        });
    });
}

float2 PointIn(const Rect& rect, float2 fractions) {
    return rect.min() + rect.size() * fractions;
}

/// Where a ray from the centre of the unit square leaves it.
float2 EdgeAt(float turns) {
    const float2 direction{std::sin(turns * 2 * k_Pi), std::cos(turns * 2 * k_Pi)};
    // Dividing by the larger component stretches the direction until it touches the square: 0.125
    // turns lands on the top right corner (1, 1), and 0.25 on (1, 0.5).
    return 0.5f + 0.5f * direction / Max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void ImageShapes::AddSimple(VertexHelper& mesh) const {
    mesh.AddQuad(rect, color, uv);
}

void ImageShapes::AddSliced(VertexHelper& mesh) const {
    AddSpans(*this, mesh, false);
}

void ImageShapes::AddTiled(VertexHelper& mesh) const {
    AddSpans(*this, mesh, true);
}

void ImageShapes::AddStrip(VertexHelper& mesh, Axis axis, float from, float to) const {
    float2 min{0};
    float2 max{1};
    min[axis] = from;
    max[axis] = to;
    mesh.AddQuad(Rect::FromMinMax(PointIn(rect, min), PointIn(rect, max)), color,
                 Rect::FromMinMax(PointIn(uv, min), PointIn(uv, max)));
}

void ImageShapes::AddSector(VertexHelper& mesh, float start, float sweep) const {
    constexpr float k_FirstCorner = 0.125f;
    constexpr float k_Side = 0.25f;
    const auto add = [&](float2 fractions) { mesh.AddVertex(PointIn(rect, fractions), color, PointIn(uv, fractions)); };
    // Ordering the ends gives both signs of `sweep` the same winding.
    const float from = Min(start, start + sweep);
    const float to = Max(start, start + sweep);
    const int centre = mesh.vertexCount();
    add({0.5f, 0.5f});
    add(EdgeAt(from));

    bool isDone = false;
    // Each corner of the square that lies inside the sweep needs a vertex, or a triangle would cut
    // it off. From 0 to 0.3, the first corner is number 0 at 0.125; the next, at 0.375, is past
    // the end, so the fan closes at 0.3 with two triangles.
    for (int corner = FloorToInt((from - k_FirstCorner) / k_Side) + 1; !isDone; ++corner) {
        const float turns = k_FirstCorner + static_cast<float>(corner) * k_Side;
        isDone = !(turns < to);
        add(EdgeAt(isDone ? to : turns));
        mesh.AddTriangle(centre, mesh.vertexCount() - 2, mesh.vertexCount() - 1);
    }
}

} // namespace orrin::engine
