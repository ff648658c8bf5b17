/*
 * Finds the graphics of one canvas that lie under a screen point. The elements come from the
 * canvas that does the drawing, which may be another one and hold the elements of several
 * canvases, so they are filtered by owner. Position and masks are tested with the event camera of
 * the raycaster's own canvas.
 */
#include "engine/canvas/CanvasRaycaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/drawing/CanvasContent.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/RectangleMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

// Follows the chain of nested masks outwards; the point must lie inside each. Scope 0 ends the
// chain and clips nothing.
bool IsInsideMasks(const CanvasContent& content, int scope, float2 screenPoint, Ref<Camera> camera) {
    for (; scope != 0; scope = content.scopes()[scope].parent) {
        const Ref<RectangleMask> mask = content.scopes()[scope].mask;
        if (mask && !ScreenPoints::IsInside(*mask->rectTransform(), screenPoint, camera)) {
            return false;
        }
    }
    return true;
}

} // namespace

void CanvasRaycaster::Describe(TypeBuilder<CanvasRaycaster>& type) {
    type.Require<Canvas>();
}

void CanvasRaycaster::Raycast(float2 screenPoint, std::vector<PointerHit>& hits) {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    const Ref<Canvas> drawing = canvas ? canvas->drawingCanvas() : nullptr;
    if (!drawing) {
        return;
    }
    CanvasContent& content = *drawing->m_Content;
    // The element list may be out of date, so it is refreshed before it is read.
    content.Refresh(*drawing);

    const Ref<Camera> camera = canvas->eventCamera();
    PointerHit hit{.camera = camera,
                   .isOverlay = !camera,
                   .sortingLayer = drawing->sortingLayerId(),
                   .sortingOrder = drawing->sortingOrder(),
                   .canvasId = drawing->instanceId()};
    for (const CanvasContent::Element& element : content.elements()) {
        // Counts skipped elements too, which keeps depths comparable between raycasters whose
        // canvases share one drawing canvas.
        ++hit.depth;
        if (element.canvas == canvas && element.graphic->raycastTarget &&
            ScreenPoints::IsInside(*element.rectangle, screenPoint, camera) &&
            (!element.graphic->maskable() || IsInsideMasks(content, element.scope, screenPoint, camera))) {
            hit.object = element.graphic->sceneObject();
            hits.push_back(hit);
        }
    }
}

} // namespace orrin::engine
