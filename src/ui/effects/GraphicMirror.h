#pragma once

#include "engine/canvas/graphics/MeshModifier.h"

namespace orrin {

/// Flips the image or raw image on its object, or completes half of it with its mirror image, so that symmetric art
/// needs half a texture. A change of the settings shows when the graphic is next rebuilt.
class GraphicMirror : public MeshModifier {
public:
    static void Describe(TypeBuilder<GraphicMirror>& type);

    /// Sizes an image for its sprite and the sprite's mirror images.
    void SetNativeSize() const;

    void ModifyMesh(VertexHelper& mesh) override;

    /// Flip in place.
    bool mirror_horizontal = false;
    bool mirror_vertical = false;
    /// Draw the sprite into the left or the lower half, and its mirror image into the other.
    bool horizontal = false;
    bool vertical = false;

private:
    using Stream = std::vector<CanvasVertex>;

    bool flips(Axis axis) const { return axis == k_Horizontal ? mirror_horizontal : mirror_vertical; }
    bool doubles(Axis axis) const { return axis == k_Horizontal ? horizontal : vertical; }

    float2 TextureSize() const;
    void PullInSeam(Stream& stream, Axis axis) const;
    void DrawHalves(Stream& stream, const Rect& rect) const;
};

} // namespace orrin
