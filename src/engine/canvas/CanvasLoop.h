#pragma once

#include <vector>

#include "engine/scene/Asset.h"

namespace orrin::engine {

class CanvasDrawer;
class Graphic;
class SceneObject;

/// What the canvases do in each frame. For their own classes; everyone else uses `Canvas::UpdateAll`.
class CanvasLoop : NonCopyable {
public:
    static CanvasLoop& Instance();

    CanvasLoop();

    /// With the first canvas; rectangles and graphics alone leave the pipeline asleep.
    void StartDrawing();
    void Enqueue(Graphic& graphic);
    /// Its components will be told of the canvas hierarchy.
    void EnqueueActivated(SceneObject& object);
    /// Fits the roots to the screen, then rebuilds the dirty layouts and graphics.
    void Rebuild();

private:
    void NotifyActivated();
    void RebuildGraphics();

    AssetRef<CanvasDrawer> m_Drawer;
    std::vector<Ref<SceneObject>> m_Activated;
    std::vector<Ref<Graphic>> m_Queued;
    std::vector<Ref<Graphic>> m_Running;
};

} // namespace orrin::engine
