#pragma once

#include "engine/gfx/pipeline/Drawable.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class Canvas;

/// Hands the canvases' draws to their cameras, and draws the overlays. There is one for all canvases, so that those
/// which sort alike are always drawn in the order in which pointers hit them: the youngest on top.
class CanvasDrawer final : public Asset, public Drawable {
public:
    CanvasDrawer();

    /// Takes the frame's draws from the enabled canvases.
    void Prepare();

private:
    struct Part {
        Ref<Canvas> canvas;
        int draw = 0;
    };

    void Submit(const CullingView& view, std::vector<DrawItem>& items) override;
    void DrawPart(int part, const Material& material, int pass) override;
    void DrawOverlays();
    /// Null when it, or its canvas, has been destroyed since `Prepare`.
    Material* MaterialOf(const Part& part) const;

    /// From the back to the front.
    std::vector<Part> m_Parts;
};

} // namespace orrin::engine
