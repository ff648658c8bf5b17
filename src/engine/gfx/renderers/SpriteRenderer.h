#pragma once

#include "engine/gfx/renderers/Renderer.h"
#include "engine/math/Rect.h"

namespace orrin::engine {

class Sprite;

enum class SpriteDrawMode {
    /// At the sprite's own size.
    Simple,
    /// At the renderer's size: the borders keep theirs, as far as they fit, and the middle stretches.
    Sliced,
};

/// Draws a sprite in its object's xy plane, with the sprite's pivot at the origin. The shader gets the texture as
/// _MainTex and the colour in the vertices. It starts with the default sprite material.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    SpriteRenderer();

    Bounds bounds() override;

    /// A copy of the shared material that only this renderer uses. It is made on first use, and becomes the shared
    /// material. None without one.
    AssetRef<Material> material();

    AssetRef<Sprite> sprite;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In local units.
    float2 size{1};
    Color color = k_White;

private:
    struct Shape {
        int32_t spriteId = 0;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        float2 size{};
        Color color;

        bool operator==(const Shape&) const = default;
    };

    Mesh* MeshFor(const Camera& camera) override;
    void AdjustDraw(DrawOptions& options) override;

    /// These need a sprite.
    Rect LocalRect() const;
    void BuildMesh();

    Ref<Material> m_OwnMaterial;
    AssetRef<Mesh> m_Mesh;
    Shape m_BuiltShape;
};

/// Marks the range of sorting layers and orders that a mask is meant for. It draws nothing itself.
class SpriteMask : public Component {
public:
    static void Describe(TypeBuilder<SpriteMask>& type);

    int frontSortingLayerId = SortingLayers::k_Default;
    int32_t frontSortingOrder = 0;
    int backSortingLayerId = SortingLayers::k_Default;
    int32_t backSortingOrder = 0;
};

} // namespace orrin::engine
