/*
 * Finds the root canvas and the drawing canvas by walking up through the canvases above, fits the
 * root's rectangle to the screen or to the camera's view, and brings the batches up to date for
 * drawing. Enabling, disabling and the setters built on `Change` all end in `NoteChange`, which
 * marks the drawn content, fits the rectangle again and announces the change.
 */
#include "engine/canvas/Canvas.h"

#include "engine/base/app/Application.h"
#include "engine/canvas/CanvasLoop.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/drawing/CanvasBatcher.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/renderers/SortingLayers.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

/// Where a root canvas lies in the world.
struct Pose {
    float3 position{};
    quaternion rotation{};
    /// World units for each canvas unit.
    float unit = 1;
};

float2 ScreenSize() {
    return float2(Screen::width(), Screen::height());
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<CanvasBehaviour>()
        .Field("mode", &Canvas::m_Mode)
        .Field("worldCamera", &Canvas::m_WorldCamera)
        .Field("planeDistance", &Canvas::m_PlaneDistance)
        .Field("overrideSorting", &Canvas::m_OverrideSorting)
        .Property(
            "sortingLayer", [](const Canvas& canvas) { return std::string(canvas.sortingLayerName()); },
            &Canvas::SetSortingLayerName)
        .Field("sortingOrder", &Canvas::m_SortingOrder);
}

void Canvas::UpdateAll() {
    CanvasLoop::Instance().Rebuild();
}

Canvas::Canvas() : m_Content(std::make_unique<CanvasContent>()), m_Batcher(std::make_unique<CanvasBatcher>()) {}

Canvas::~Canvas() = default;

Ref<Canvas> Canvas::rootCanvas() const {
    // Disabled canvases count here as well, so switching one off does not turn those below it into
    // roots.
    const Ref<Canvas> above = parentCanvas();
    return above ? above->rootCanvas() : const_cast<Canvas*>(this);
}

float Canvas::scaleFactor() const {
    // The scaler is looked up on the root, so nested canvases share its factor; without an enabled
    // one it is 1.
    const Ref<CanvasScaler> scaler = FindEnabled<CanvasScaler>(*rootCanvas());
    return scaler ? scaler->ScaleFor(ScreenSize()) : 1;
}

void Canvas::SetSortingLayerId(int id) {
    m_SortingLayer = SortingLayers::IsValid(id) ? id : SortingLayers::k_Default;
}

std::string_view Canvas::sortingLayerName() const {
    return SortingLayers::NameOf(m_SortingLayer);
}

void Canvas::SetSortingLayerName(std::string_view name) {
    m_SortingLayer = SortingLayers::IdOf(name);
}

Ref<Canvas> Canvas::drawingCanvas() const {
    const Ref<Canvas> above = parentCanvas();
    const Ref<Canvas> drawingAbove = above ? above->drawingCanvas() : nullptr;
    // A hidden canvas above hides this one even if it overrides the sorting. Take A, B in A, and C
    // in B, where only C overrides: B is drawn by A and C by itself, but with A disabled all three
    // answer empty.
    if (!isActiveAndEnabled() || (above && !drawingAbove)) {
        return nullptr;
    }
    return above && !m_OverrideSorting ? drawingAbove : const_cast<Canvas*>(this);
}

void Canvas::OnEnabled() {
    CanvasLoop::Instance().StartDrawing();
    m_Entry.Join(*this);
    NoteChange();
}

void Canvas::OnDisabled() {
    m_Entry.Leave();
    NoteChange();
}

void Canvas::OnDestroying() {
    NoteDrawnContentChanged();
}

Ref<Canvas> Canvas::parentCanvas() const {
    const Ref<Transform> parent = transform()->parent();
    // The search starts at the parent, so that a canvas does not find itself. It includes inactive
    // ones because `drawingCanvas` must see a hidden canvas above.
    return parent ? parent->GetComponentAbove<Canvas>(Inactive::Include) : nullptr;
}

void Canvas::FitToScreen() {
    if (!isActiveAndEnabled() || !isRootCanvas()) {
        return;
    }
    const Ref<RectangleTransform> rectangle = rectTransform();
    // In canvas units: a screen of 1920 by 1080 at a factor of 2 gives 960 by 540.
    const float2 size = ScreenSize() / scaleFactor();
    // The overlay's pose, centred on the screen with one world unit for each pixel; a camera
    // replaces it below.
    Pose pose{.position = {ScreenSize() / 2.0f, 0}, .unit = scaleFactor()};
    if (const Ref<Camera> camera = eventCamera()) {
        const Transform& eye = *camera->transform();
        // The full height of the view at that distance, shared among the canvas units: a half
        // height of 54 over 540 units makes each 0.2 world units.
        pose = {eye.position() + eye.forward() * m_PlaneDistance, eye.rotation(),
                2 * camera->HalfSizeAt(m_PlaneDistance).y / size.y};
    }
    // Dividing by the parent's scale cancels it: a unit of 2 under a parent scaled by 4 needs a
    // local scale of 0.5.
    const float3 parentScale = rectangle->parent() ? rectangle->parent()->lossyScale() : float3(1);
    rectangle->SetPositionAndRotation(pose.position, pose.rotation);
    rectangle->SetLocalScale(pose.unit / parentScale);
    // Left alone when it already fits. For 960 by 540 it must reach from (-480, -270) to (480,
    // 270), which puts the pivot in the middle.
    if (rectangle->rect() != Rect::FromMinMax(-size / 2.0f, size / 2.0f)) {
        rectangle->SetPivot(float2(0.5f));
        rectangle->SetSize(k_Horizontal, size.x);
        rectangle->SetSize(k_Vertical, size.y);
    }
}

void Canvas::PrepareDrawing() {
    // Comes first, because the batcher works from the refreshed content.
    m_Content->Refresh(*this);
    m_Batcher->Update(*m_Content, *rootCanvas()->transform(), CanvasGroup::AlphaAt(transform()->parent()));
}

void Canvas::NoteChange() {
    NoteDrawnContentChanged();
    FitToScreen();
    NotifyCanvasHierarchyChanged();
}

} // namespace orrin::engine
