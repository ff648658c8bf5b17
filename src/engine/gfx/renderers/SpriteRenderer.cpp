/*
 * Draws a sprite from a mesh of 4 by 4 vertices that is rebuilt only when the sprite, mode, size
 * or colour changes. LocalRect places the rectangle around the pivot and serves both the bounds
 * and the mesh. A sliced sprite shows all nine cells of the grid, a simple one a single cell
 * between its outer corners. The texture is no part of the mesh: AdjustDraw adds it to each draw.
 */
#include "engine/gfx/renderers/SpriteRenderer.h"

#include "engine/gfx/renderers/ColoredVertex.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

const PropertyId k_MainTex = "_MainTex";

/// The grid of a sliced sprite has four lines each way. A simple one uses only the outer two.
constexpr uint32_t k_LineCount = 4;
using GridLines = std::array<float2, k_LineCount>;

float2 LowCorner(float4 sides) {
    return {sides.x, sides.y};
}

float2 HighCorner(float4 sides) {
    return {sides.z, sides.w};
}

GridLines PositionLines(const Rect& rect, float4 border) {
    // Borders that do not fit shrink together; a negative size mirrors them.
    const float2 fit = Min(glm::abs(rect.size()) / (LowCorner(border) + HighCorner(border)), float2(1));
    // A width of 10 with borders of 8 and 12 fits by 10 / 20 = 0.5, which puts the lines at 0, 4,
    // 4 and 10.
    const float2 scale = fit * glm::sign(rect.size());
    return {rect.min(), rect.min() + LowCorner(border) * scale, rect.max() - HighCorner(border) * scale, rect.max()};
}

GridLines UVLines(const Sprite& sprite) {
    const float4 outer = sprite.outerUV();
    const float4 inner = sprite.innerUV();
    return {LowCorner(outer), LowCorner(inner), HighCorner(inner), HighCorner(outer)};
}

/// Cells that are `step` lines wide and high.
void SetGridTriangles(Mesh& mesh, uint32_t step) {
    // Room for all nine cells; with a larger step only the part up to `end` is filled and passed
    // on.
    std::array<uint32_t, 6 * (k_LineCount - 1) * (k_LineCount - 1)> indices;
    auto end = indices.begin();
    // A step of 1 gives nine cells. A step of 3 gives one, with the corners 0, 12, 15 and 3.
    for (uint32_t row = 0; row + step < k_LineCount; row += step) {
        for (uint32_t column = 0; column + step < k_LineCount; column += step) {
            const uint32_t bottom = row * k_LineCount + column;
            const uint32_t top = bottom + step * k_LineCount;
            end = std::ranges::copy(std::array{bottom, top, top + step, top + step, bottom + step, bottom}, end).out;
        }
    }
    mesh.SetTriangles({indices.begin(), end});
}

} // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("color", &SpriteRenderer::color);
}

SpriteRenderer::SpriteRenderer() {
    sharedMaterial = Material::DefaultSprite();
}

Bounds SpriteRenderer::bounds() {
    const Rect rect = sprite ? LocalRect() : Rect{};
    return TransformBounds(transform()->localToWorldMatrix(),
                           {float3(rect.center(), 0), float3(glm::abs(rect.size()) / 2.0f, 0)});
}

AssetRef<Material> SpriteRenderer::material() {
    // A material assigned after the last copy differs from it and is cloned in turn; the copy
    // itself is handed out again.
    if (sharedMaterial && sharedMaterial != m_OwnMaterial.get()) {
        sharedMaterial = sharedMaterial->Clone();
        m_OwnMaterial = sharedMaterial.get();
    }
    return sharedMaterial;
}

Mesh* SpriteRenderer::MeshFor(const Camera&) {
    if (!sprite || !sprite->texture()) {
        return nullptr;
    }
    // The shape holds each field of the renderer that BuildMesh reads. A new field that affects
    // the mesh must join it, or a change to it would not show.
    if (const Shape shape{sprite.instanceId(), drawMode, size, color}; std::exchange(m_BuiltShape, shape) != shape) {
        BuildMesh();
    }
    return m_Mesh.get();
}

void SpriteRenderer::AdjustDraw(DrawOptions& options) {
    // A texture in the renderer's own block wins. The sprite is tested again because it may have
    // been taken away since the cull.
    if (sprite && !propertyBlock().Has(k_MainTex)) {
        AddValues(options).SetTexture(k_MainTex, sprite->texture());
    }
}

Rect SpriteRenderer::LocalRect() const {
    const float2 pixels = sprite->rect().size();
    const float2 extent = drawMode == SpriteDrawMode::Sliced ? size : pixels / sprite->pixelsPerUnit();
    // The pivot is in pixels, and dividing by the size makes it a fraction: 50, 25 in a sprite of
    // 100 by 50 is the middle, so an extent of 2 by 1 starts at -1, -0.5.
    const float2 corner = -sprite->pivot() / pixels * extent;
    return Rect::FromMinMax(corner, corner + extent);
}

void SpriteRenderer::BuildMesh() {
    // Borders are in pixels too, and are brought to local units by the sprite's own scale,
    // whatever the renderer's size.
    const GridLines positions = PositionLines(LocalRect(), sprite->border() / sprite->pixelsPerUnit());
    const GridLines uvs = UVLines(*sprite);
    const Color linear = GammaToLinear(color);
    std::array<ColoredVertex, k_LineCount * k_LineCount> vertices;
    for (uint32_t i = 0; i < vertices.size(); ++i) {
        // Vertices run row by row, so 6 is row 1, column 2. SetGridTriangles counts on this order.
        const uint32_t column = i % k_LineCount;
        const uint32_t row = i / k_LineCount;
        vertices[i] = {{positions[column].x, positions[row].y, 0}, {uvs[column].x, uvs[row].y}, linear};
    }
    if (!m_Mesh) {
        m_Mesh = MakeAsset<Mesh>();
    }
    SetVertices(*m_Mesh, vertices);
    SetGridTriangles(*m_Mesh, drawMode == SpriteDrawMode::Sliced ? 1 : k_LineCount - 1);
}

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type) {
    type.Field("frontSortingLayerId", &SpriteMask::frontSortingLayerId)
        .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .Field("backSortingLayerId", &SpriteMask::backSortingLayerId)
        .Field("backSortingOrder", &SpriteMask::backSortingOrder);
}

} // namespace orrin::engine
