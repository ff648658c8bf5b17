/*
 * Flattens the objects below a canvas into a list of graphics in drawing order. Refresh empties
 * the lists and walks the tree only when the hierarchy version has changed, and Collect goes down
 * depth first, handing each child the nearest canvas and scope.
 */
#include "engine/canvas/drawing/CanvasContent.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/RectangleMask.h"
#include "engine/scene/EnabledComponents.h"

namespace orrin::engine {

void CanvasContent::Refresh(Canvas& canvas) {
    const Ref<RectangleTransform> rectangle = canvas.rectTransform();
    if (std::exchange(m_HierarchyVersion, rectangle->hierarchyVersion()) == rectangle->hierarchyVersion()) {
        return;
    }
    ++m_Version;
    m_Elements.clear();
    m_Scopes.assign(1, Scope{});
    Collect(*rectangle, &canvas, 0);
}

void CanvasContent::Collect(const Transform& transform, Ref<Canvas> canvas, int scope) {
    if (!transform.sceneObject()->activeInHierarchy()) {
        return;
    }
    // The walk starts on the drawing canvas itself, which must not pass for a nested one: with
    // `overrideSorting` set, it would cut off its own tree.
    if (const Ref<Canvas> nested = transform.GetComponent<Canvas>(); nested && nested != canvas) {
        if (!nested->enabled() || nested->overrideSorting()) {
            return;
        }
        canvas = nested;
    }
    if (const Scope inner{scope, FindEnabled<CanvasGroup>(transform), FindEnabled<RectangleMask>(transform)};
        inner.group || inner.mask) {
        scope = static_cast<int>(m_Scopes.size());
        m_Scopes.push_back(inner);
    }
    // Added before the children's graphics, which are therefore drawn on top.
    ForEachEnabled<Graphic>(transform, [&](Graphic& graphic) {
        m_Elements.push_back({&graphic, graphic.rectTransform(), canvas, scope});
    });
    for (int i = 0; i < transform.childCount(); ++i) {
        Collect(*transform.GetChild(i), canvas, scope);
    }
}

} // namespace orrin::engine
