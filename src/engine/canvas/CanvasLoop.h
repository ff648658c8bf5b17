#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace orrin::engine {

class Graphic;
class SceneObject;

/// What the canvases do in each frame. For their own classes; everyone else uses `Canvas::UpdateAll`.
class CanvasLoop : NonCopyable {
public:
    static CanvasLoop& Instance();

    CanvasLoop();

    void Enqueue(Graphic& graphic);
    /// Its components will be told of the canvas hierarchy.
    void EnqueueActivated(SceneObject& object);
    /// Fits the roots to the screen, then rebuilds the dirty layouts and graphics.
    void Rebuild();

private:
    void NotifyActivated();
    void RebuildGraphics();

    std::vector<Ref<SceneObject>> m_Activated;
    std::vector<Ref<Graphic>> m_Queued;
    std::vector<Ref<Graphic>> m_Running;
};

} // namespace orrin::engine
