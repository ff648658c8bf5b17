#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/ScrollRectangle.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/GridGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/input/events/EventSystem.h"
#include "engine/input/events/EventTrigger.h"

namespace orrin::engine {

void RegisterCanvasTypes() {
    TypeRegistry::Register<RectangleTransform, ContentFitter, GridGroup, HorizontalGroup, LayoutElement,
                           VerticalGroup>();
    TypeRegistry::Register<EventSystem, EventTrigger, ScrollRectangle>();
}

} // namespace orrin::engine
