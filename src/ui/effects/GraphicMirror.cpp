/*
 * Rewrites the triangles of a graphic to flip them in place or to complete a half with its
 * reflection. `ModifyMesh` expands the mesh into a plain triangle list, shifts the texture
 * coordinates at one edge, flips the axes asked for, and then lets `DrawHalves` squeeze and double
 * the list before it replaces the mesh.
 */
#include "ui/effects/GraphicMirror.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

// Reflects about the centre of the rectangle: between 0 and 100, a vertex at 30 goes to 70.
// Texture coordinates stay with their vertices, which is what turns the picture round.
void Flip(std::span<CanvasVertex> vertices, const Rect& rect, Axis axis) {
    for (CanvasVertex& vertex : vertices) {
        vertex.position[axis] = 2 * rect.center()[axis] - vertex.position[axis];
    }
}

// Needs three vertices per triangle. The last triangle fills the gap of a removed one, so the
// order is not kept, and `i` stays put because the triangle moved in has not been tested yet.
void RemoveDegenerateTriangles(std::vector<CanvasVertex>& stream) {
    // Compared with a squared distance, so it means 0.00001 units.
    constexpr float k_SamePlace = 1e-10f;
    const auto coincide = [&](size_t a, size_t b) {
        return DistanceSquared(stream[a].position, stream[b].position) < k_SamePlace;
    };
    for (size_t i = 0; i < stream.size();) {
        if (coincide(i, i + 1) || coincide(i + 1, i + 2) || coincide(i + 2, i)) {
            for (size_t corner = 0; corner < 3; ++corner) {
                stream[i + corner] = stream[stream.size() - 3 + corner];
            }
            stream.resize(stream.size() - 3);
        } else {
            i += 3;
        }
    }
}

/// The left or bottom border as the image draws it: the two borders shrink together when they do not fit.
float LeadingBorder(const Image& image, const Rect& rect, Axis axis) {
    const float4 border = image.sprite()->border() / image.pixelsPerUnit();
    const float both = border[axis] + border[axis + 2];
    // For example, borders of 30 and 50 in a width of 40 add up to 80, so the leading one becomes
    // 30 * 40 / 80 = 15.
    return both != 0 && both > rect.size()[axis] ? border[axis] * rect.size()[axis] / both : border[axis];
}

/// Into the lower half of the axis. What lies within `border` of the edge keeps its size.
void Squeeze(std::span<CanvasVertex> vertices, const Rect& rect, Axis axis, std::optional<float> border) {
    const float edge = rect.min()[axis];
    const float middle = rect.center()[axis];
    for (CanvasVertex& vertex : vertices) {
        float& place = vertex.position[axis];
        // From 0 to 100 with a border of 20, a vertex at 10 or 20 stays and one at 80 goes to 40.
        // With a border of 60, which is wider than the half, vertices from 50 up all land on 50
        // and the others stay.
        if (border && middle - edge < *border && place >= middle) {
            place = middle;
        } else if (!border || place > edge + *border) {
            place = (edge + place) / 2;
        }
    }
}

} // namespace

void GraphicMirror::Describe(TypeBuilder<GraphicMirror>& type) {
    type.Base<MeshModifier>()
        .Field("mirror_horizontal", &GraphicMirror::mirror_horizontal)
        .Field("mirror_vertical", &GraphicMirror::mirror_vertical)
        .Field("horizontal", &GraphicMirror::horizontal)
        .Field("vertical", &GraphicMirror::vertical);
}

void GraphicMirror::SetNativeSize() const {
    const Ref<Image> image = GetComponent<Image>();
    if (!image || !image->sprite()) {
        return;
    }
    const Ref<RectangleTransform> own = rectTransform();
    const float2 copies{horizontal ? 2 : 1, vertical ? 2 : 1};
    // With both anchors in one place, the size delta is the size itself. A sprite of 64 by 32 at
    // one pixel per unit gets 128 by 32 with `horizontal`.
    own->SetAnchorMax(own->anchorMin());
    own->SetSizeDelta(image->sprite()->rect().size() / image->pixelsPerUnit() * copies);
    SetVerticesDirty();
}

void GraphicMirror::ModifyMesh(VertexHelper& mesh) {
    if (!(mirror_horizontal || mirror_vertical || horizontal || vertical) || mesh.vertexCount() == 0) {
        return;
    }
    Stream stream;
    // Each doubling in `DrawHalves` then fits without a reallocation.
    stream.reserve(static_cast<size_t>(mesh.indexCount()) * (horizontal ? 2 : 1) * (vertical ? 2 : 1));
    mesh.GetTriangleStream(stream);
    const Rect rect = graphic()->pixelAdjustedRect();
    for (const Axis axis : {k_Horizontal, k_Vertical}) {
        PullInSeam(stream, axis);
        if (flips(axis)) {
            Flip(stream, rect, axis);
        }
    }
    if (horizontal || vertical) {
        DrawHalves(stream, rect);
    }
    mesh.Clear();
    mesh.AddTriangleStream(stream);
}

// An image goes before a raw image. The 1 for a missing sprite or texture keeps the division in
// `PullInSeam` defined; an object with neither component throws.
float2 GraphicMirror::TextureSize() const {
    if (const Ref<Image> image = GetComponent<Image>()) {
        return image->sprite() ? image->sprite()->rect().size() : float2(1);
    }
    if (const Ref<RawImage> image = GetComponent<RawImage>()) {
        return image->texture() ? float2(image->texture()->size()) : float2(1);
    }
    throw InvalidCastError("A mirror needs an image or a raw image.");
}

// Moves the edge that meets the reflection inwards by one texel: the highest coordinates, or the
// lowest when the axis is flipped. With coordinates from 0.25 to 0.75 over 100 texels, a texel is
// 0.005 and 0.75 becomes 0.745. The exact comparison works because `min` and `max` are taken from
// these same vertices.
void GraphicMirror::PullInSeam(Stream& stream, Axis axis) const {
    float min = 1;
    float max = 0;
    for (const CanvasVertex& vertex : stream) {
        min = Min(min, vertex.uv0[axis]);
        max = Max(max, vertex.uv0[axis]);
    }
    const float texel = (max - min) / TextureSize()[axis];
    for (CanvasVertex& vertex : stream) {
        if (vertex.uv0[axis] == (flips(axis) ? min : max)) {
            vertex.uv0[axis] += flips(axis) ? texel : -texel;
            vertex.uv0.z = vertex.uv0.w = 0;
        }
    }
}

void GraphicMirror::DrawHalves(Stream& stream, const Rect& rect) const {
    const Ref<Image> image = GetComponent<Image>();
    const bool isSliced =
        image && image->imageType() == ImageType::Sliced && image->sprite() && image->sprite()->border() != float4(0);
    if (isSliced) {
        RemoveDegenerateTriangles(stream);
    }
    // The second axis works on the result of the first, so 6 vertices become 12 and then 24, one
    // set for each quarter.
    for (const Axis axis : {k_Horizontal, k_Vertical}) {
        if (doubles(axis)) {
            Squeeze(stream, rect, axis, isSliced ? std::optional(LeadingBorder(*image, rect, axis)) : std::nullopt);
            const size_t count = stream.size();
            stream.resize(2 * count);
            // The pointers are taken after the resize, which may move the storage.
            std::copy_n(stream.data(), count, stream.data() + count);
            Flip(std::span(stream).last(count), rect, axis);
        }
    }
}

} // namespace orrin
