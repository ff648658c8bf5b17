/*
 * Converts points between world, screen and rectangle space, measures texts, and looks after
 * canvases and the selection. A world point goes to the screen through a camera and from there
 * into the rectangle's plane, and both steps must use the same camera: the UI camera of
 * `UIFrameWork`, or the canvas's own in `WorldPointToUGUI`. A miss comes back from
 * `ScreenPoints::ToLocal` as no value, which the helpers turn into zero.
 */
#include "ui/util/OrrinExtUI.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/base/app/Console.h"
#include "engine/base/strings/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/input/events/EventSystem.h"
#include "engine/text/BasicText.h"
#include "ui/forms/UIFrameWork.h"
#include "ui/images/UIImage.h"
#include "ui/util/OrrinExtRect.h"

namespace orrin::OrrinExtUtil {
namespace {

template <class T>
void DestroyComponent(Ref<SceneObject> obj) {
    if (const Ref<T> component = obj ? obj->GetComponent<T>() : nullptr) {
        component->DestroyImmediately();
    }
}

// The result refers to the one static generator, which the next call fills again, so take what is
// needed from it at once.
const TextGenerator& PopulateStr(BasicText& text, std::string_view str, bool replaceSpace) {
    static Immortal<TextGenerator> m_TextGenerator;
    const float2 box = text.rectTransform()->rect().size();
    // An axis that overflows gets 0 in place of the rectangle's extent: a box of 300 by 80 that
    // overflows only vertically asks for (300, 0).
    TextGenerationSettings settings =
        text.GetGenerationSettings({text.horizontalOverflow() == HorizontalOverflow::Overflow ? 0 : box.x,
                                    text.verticalOverflow() == VerticalOverflow::Overflow ? 0 : box.y});
    settings.updateBounds = true;
    if (replaceSpace) {
        m_TextGenerator->Populate(Text::Replace(str, " ", "\u00A0"), settings);
    } else {
        m_TextGenerator->Populate(str, settings);
    }
    return *m_TextGenerator;
}

} // namespace

void AddCanvas(Ref<SceneObject> obj, int sortingOrder, std::string_view layerName) {
    if (!obj) {
        return;
    }
    // An object that has a canvas already keeps it and gets no ray-caster here; only its sorting
    // is overwritten.
    if (!obj->GetComponent<Canvas>()) {
        obj->AddComponent<Canvas>();
        obj->GetOrAddComponent<CanvasRaycaster>();
    }
    OverrideSorting(*obj->GetComponent<Canvas>(), layerName, sortingOrder);
}

void RemoveCanvas(Ref<SceneObject> obj) {
    // The reverse of the order in which `AddCanvas` adds them.
    DestroyComponent<CanvasRaycaster>(obj);
    DestroyComponent<Canvas>(obj);
}

void OverrideSorting(Canvas& canvas, std::string_view layerName, int sortingOrder) {
    canvas.SetSortingLayerName(layerName);
    canvas.SetSortingOrder(sortingOrder);
    canvas.SetOverrideSorting(true);
}

void ExtSetUIImageAlpha(Ref<UIImage> image, float alpha) {
    if (image) {
        Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

bool TouchChild(Ref<SceneElement> element) {
    const Ref<EventSystem> events = EventSystem::current();
    // Without a current event system the answer is false.
    return events && IsChildOf(events->selectedObject(), element);
}

void FocusOn(Ref<SceneElement> element) {
    if (element) {
        EventSystem::current()->SetSelectedObject(element->sceneObject());
    }
}

float2 WorldToAnchoredPosition(float3 worldPos, Ref<RectangleTransform> parent) {
    return float2(ScreenPointToLocalPointInRectangle(parent, {Util::WorldPointToScreen(worldPos), 0}));
}

float3 ScreenPointToLocalPointInRectangle(Ref<RectangleTransform> rectTrans, float3 screenPos) {
    if (!rectTrans) {
        return float3(0);
    }
    const Ref<Camera> camera = UIFrameWork::Instance().uiCamera;
    // A miss gives the same zero as a hit on the rectangle's local origin, so a caller cannot tell
    // the two apart. The z of the screen point plays no part.
    return {ScreenPoints::ToLocal(*rectTrans, float2(screenPos), camera).value_or(float2(0)), 0};
}

bool IsInRect(float x, float y, Ref<SceneElement> obj) {
    const Ref<RectangleTransform> rectangle = ExtGetRectTransform(obj);
    if (!rectangle) {
        return false;
    }
    const UIFrameWork& ui = UIFrameWork::Instance();
    // On an overlay root canvas the point is tested without a camera, in the other modes through
    // the UI camera.
    return ScreenPoints::IsInside(*rectangle, {x, y},
                                  ui.RootCanvas->mode() == CanvasMode::Overlay ? nullptr : ui.uiCamera);
}

float2 ExtGetTextSize(Ref<BasicText> text, std::string_view str, bool replaceSpace) {
    // The division turns the generator's pixels into the text's units: 300 pixels at 2 pixels per
    // unit are 150 wide.
    return text ? PopulateStr(*text, str, replaceSpace).extents().size() / text->pixelsPerUnit() : float2(0);
}

} // namespace orrin::OrrinExtUtil

namespace orrin::Util {

float2 WorldPointToUGUI(Ref<Canvas> canvas, float3 position) {
    const Ref<Camera> camera = canvas->worldCamera();
    const std::optional<float2> local =
        ScreenPoints::ToLocal(*canvas->rectTransform(), ScreenPoints::FromWorld(position, camera), camera);
    if (!local) {
        Console::Error("Convert World Position Is Faild !!!!");
    }
    return local.value_or(float2(0));
}

float2 WorldPointToUGUI(float3 position) {
    return WorldPointToUGUI(UIFrameWork::Instance().RootCanvas, position);
}

float2 WorldPointToScreen(float3 position) {
    return ScreenPoints::FromWorld(position, UIFrameWork::Instance().uiCamera);
}

} // namespace orrin::Util
