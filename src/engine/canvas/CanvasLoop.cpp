/*
 * Runs the canvas work of a frame: roots are fitted to the screen, newly activated objects get
 * their notice, then layouts and queued graphics are rebuilt, and the drawer prepares last.
 * Objects and graphics wait in queues until then. Handlers may add to these queues or call
 * `Rebuild` again while it runs, and the loops are built to bear that.
 */
#include "engine/canvas/CanvasLoop.h"

#include "engine/base/app/FrameStep.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/CanvasDrawer.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {
namespace {

/// A graphic may dirty others as it rebuilds, and they get a second round; one that keeps dirtying itself gets no
/// third.
constexpr int k_MaxRounds = 2;

} // namespace

CanvasLoop& CanvasLoop::Instance() {
    static Immortal<CanvasLoop> loop;
    return *loop;
}

CanvasLoop::CanvasLoop() {
    OnFrameStep(FrameStep::Graphics).Add([this] {
        Rebuild();
        if (m_Drawer) {
            m_Drawer->Prepare();
        }
    });
}

void CanvasLoop::StartDrawing() {
    if (!m_Drawer) {
        m_Drawer = MakeAsset<CanvasDrawer>();
    }
}

void CanvasLoop::Enqueue(Graphic& graphic) {
    m_Queued.emplace_back(&graphic);
}

void CanvasLoop::EnqueueActivated(SceneObject& object) {
    m_Activated.emplace_back(&object);
}

void CanvasLoop::Rebuild() {
    // An index and a fresh size check in each step allow the list to change during the calls.
    const std::vector<Canvas*>& canvases = ActiveList<Canvas>::members();
    for (size_t i = 0; i < canvases.size(); ++i) {
        RunGuarded([&] { canvases[i]->FitToScreen(); });
    }
    NotifyActivated();
    // Graphics still in `m_Running` mean that this call came from inside a graphic's rebuild; the
    // outer call goes on with them.
    for (int round = 0; round < k_MaxRounds && m_Running.empty(); ++round) {
        Layout::Flush();
        RebuildGraphics();
    }
}

void CanvasLoop::NotifyActivated() {
    // A handler may activate more objects, or call for a rebuild itself.
    for (size_t i = 0; i < m_Activated.size(); ++i) {
        // The entry is emptied before the call, so a nested rebuild does not notify the same
        // object twice.
        if (const Ref<SceneObject> object = std::exchange(m_Activated[i], nullptr)) {
            CanvasBehaviour::NotifyPlaced(*object);
        }
    }
    m_Activated.clear();
}

void CanvasLoop::RebuildGraphics() {
    std::swap(m_Queued, m_Running);
    for (const RebuildStage stage : {RebuildStage::PreRender, RebuildStage::LatePreRender}) {
        for (const Ref<Graphic> graphic : m_Running) {
            if (graphic && stage == RebuildStage::PreRender) {
                // Cleared before the first stage, so that a graphic dirtied from here on can be
                // queued again, for the next round.
                graphic->m_IsQueued = false;
            }
            if (graphic && graphic->isActiveAndEnabled()) {
                RunGuarded([&] { graphic->Rebuild(stage); }, graphic.get());
            }
        }
    }
    m_Running.clear();
}

} // namespace orrin::engine
