/*
 * Raises an object and the canvases below it to the guide's sorting while the component is
 * enabled, and puts everything back when it is disabled. OnEnabled records each canvas before
 * changing it, and OnDisabled replays those records, then destroys the components that were added
 * and the extra object.
 */
#include "ui/depth/GuideDepth.h"

#include "core/util/Util.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "ui/util/OrrinExtRect.h"
#include "ui/util/OrrinExtUI.h"

namespace orrin {
namespace {

/// Empty when the object has one already.
template <class T>
Ref<T> AddIfMissing(SceneObject& object) {
    // A null result later tells OnDisabled that the component belongs to the object and must stay.
    return object.GetComponent<T>() ? nullptr : object.AddComponent<T>();
}

} // namespace

void GuideDepth::SetExtraGameObj(Ref<SceneObject> obj) {
    if (obj) {
        m_ExtraGameObj = obj;
        obj->SetActive(true);
        OrrinExtUtil::ExtSetAnchoredPosition(obj, 0, 0);
    }
}

void GuideDepth::OnEnabled() {
    // Added before the search below, so that the new canvas is found and lifted with the others.
    m_Canvas = AddIfMissing<Canvas>(*sceneObject());
    m_GraphicRaycaster = AddIfMissing<CanvasRaycaster>(*sceneObject());

    std::vector<Ref<Canvas>> canvases;
    GetComponentsBelow(canvases);
    for (const Ref<Canvas> canvas : canvases) {
        if (canvas) {
            // The old sorting has to be recorded before OverrideSorting replaces it.
            m_ChildsCanvas.push_back(
                {canvas, canvas->sortingLayerName(), canvas->sortingOrder(), canvas->overrideSorting()});
            OrrinExtUtil::OverrideSorting(*canvas, m_GuideLayerName, m_GuideLayerOrder);
        }
    }
}

void GuideDepth::OnDisabled() {
    // Taking the list out leaves it empty for the next enabling. A canvas destroyed in the
    // meantime is skipped.
    for (const OriCanvasInfo& info : std::exchange(m_ChildsCanvas, {})) {
        if (info.OriCanvas) {
            info.OriCanvas->SetSortingLayerName(info.OriLayerName);
            info.OriCanvas->SetSortingOrder(info.OriLayerOrder);
            info.OriCanvas->SetOverrideSorting(info.OriOverrideSorting);
        }
    }
    // At once: a second lift in this frame would otherwise take them for the object's own, and then lose them.
    if (m_GraphicRaycaster) {
        m_GraphicRaycaster->DestroyImmediately();
    }
    if (m_Canvas) {
        m_Canvas->DestroyImmediately();
    }
    Util::Destroy(m_ExtraGameObj);
}

} // namespace orrin
