/*
 * Looks up the image on first use, then writes `uv1` for each vertex from `uv0` and, if there is a
 * sprite, from the sprite's outer UV rectangle.
 */
#include "ui/effects/UIImageEffect.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UIImageEffect::Describe(TypeBuilder<UIImageEffect>& type) {
    type.Base<MeshModifier>();
}

void UIImageEffect::ModifyMesh(VertexHelper& mesh) {
    img = img ? img : GetComponent<Image>();
    if (!img) {
        return;
    }
    if (!img->sprite()) {
        for (CanvasVertex& vertex : mesh.vertices()) {
            vertex.uv1 = vertex.uv0;
        }
        return;
    }
    const float4 outer = img->sprite()->outerUV();
    const float2 min(outer);
    const float2 size = float2(outer.z, outer.w) - min;
    for (CanvasVertex& vertex : mesh.vertices()) {
        // With `min` 0.25 and `size` 0.5, a coordinate of 0.5 is the share 0.5 and scales back to
        // 0.5.
        vertex.uv1 = {min + size * ((float2(vertex.uv0) - min) / size), 0, 0};
    }
}

} // namespace orrin
