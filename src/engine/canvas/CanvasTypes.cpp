/*
 * Registers the component types of canvases, graphics, layout and pointer events with the type
 * registry, all in one call.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/ScrollRectangle.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/RectangleMask.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/GridGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/input/events/EventSystem.h"
#include "engine/input/events/EventTrigger.h"

namespace orrin::engine {

void RegisterCanvasTypes() {
    // These lists are written by hand: a new component class has to be added to one of them before
    // this call makes it known. `CanvasBehaviour`, a mere base, is not listed.
    TypeRegistry::Register<RectangleTransform, Canvas, CanvasRaycaster, CanvasScaler, ScrollRectangle>();
    TypeRegistry::Register<CanvasGroup, Image, RawImage, RectangleMask>();
    TypeRegistry::Register<ContentFitter, GridGroup, HorizontalGroup, LayoutElement, VerticalGroup>();
    TypeRegistry::Register<EventSystem, EventTrigger>();
}

} // namespace orrin::engine
