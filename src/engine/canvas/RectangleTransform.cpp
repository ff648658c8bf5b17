/*
 * Keeps the rectangle and local position in step with the anchors, pivot, anchored position and
 * size delta. The setters write those fields and call `Refresh`, which recomputes this rectangle
 * and, where its size or pivot changed, the ones below, before any component hears of it. A local
 * position set from elsewhere goes the opposite way and becomes an anchored position. Changes of
 * hierarchy and activity also mark layouts and notify canvas components.
 */
#include "engine/canvas/RectangleTransform.h"

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/canvas/CanvasLoop.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/SceneCore.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

Rect TransformRect(const float4x4& matrix, const Rect& rect) {
    // The absolute size keeps the half extents positive for a rectangle with a negative width or
    // height.
    const Bounds bounds = TransformBounds(matrix, {{rect.center(), 0}, {glm::abs(rect.size()) / 2.0f, 0}});
    return Rect::FromMinMax(float2(bounds.min()), float2(bounds.max()));
}

void RectangleTransform::Describe(TypeBuilder<RectangleTransform>& type) {
    type.Base<Transform>()
        .Field("anchorMin", &RectangleTransform::m_AnchorMin)
        .Field("anchorMax", &RectangleTransform::m_AnchorMax)
        .Field("pivot", &RectangleTransform::m_Pivot)
        .Field("anchoredPosition", &RectangleTransform::m_AnchoredPosition)
        .Field("sizeDelta", &RectangleTransform::m_SizeDelta);
}

Ref<RectangleTransform> RectangleTransform::Of(Ref<Transform> transform) {
    // The class is final, which makes this much cheaper than a dynamic cast.
    const bool isRectangle = transform && &transform->type() == &TypeOf<RectangleTransform>();
    return isRectangle ? static_cast<RectangleTransform*>(transform.get()) : nullptr;
}

Ref<RectangleTransform> RectangleTransform::Create(std::string name, Ref<Transform> parent) {
    const auto rectangle = SceneObject::Create(std::move(name), parent)->AddComponent<RectangleTransform>();
    // The default anchors lie at the parent's centre, so a zero anchored position puts the pivot
    // there.
    rectangle->SetAnchoredPosition({0, 0});
    return rectangle;
}

void RectangleTransform::SetAnchors(float2 min, float2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Refresh();
}

void RectangleTransform::SetPivot(float2 pivot) {
    m_Pivot = pivot;
    Refresh();
}

void RectangleTransform::SetAnchoredPosition(float2 position) {
    m_AnchoredPosition = position;
    Refresh();
}

void RectangleTransform::SetAnchoredPosition3D(float3 position) {
    // Changes z alone; x and y keep their values here and follow from the anchored position in the
    // next line.
    SetLocalPosition({float2(localPosition()), position.z});
    SetAnchoredPosition(float2(position));
}

void RectangleTransform::SetSizeDelta(float2 size) {
    m_SizeDelta = size;
    Refresh();
}

void RectangleTransform::SetSize(Axis axis, float size) {
    // Solves the size formula of `Recompute` for the delta. For a length of 300 in a parent 800
    // wide with anchors 0 and 1, the delta is 300 - 800 = -500.
    m_SizeDelta[axis] = size - parentRect().size()[axis] * (m_AnchorMax - m_AnchorMin)[axis];
    Refresh();
}

void RectangleTransform::SetOffsets(float2 min, float2 max) {
    m_SizeDelta = max - min;
    // With offsets 10 and -30 and a pivot of 0.5, the delta is -40 and the position 10 - 20 = -10;
    // `offsetMin` then gives -10 + 20 = 10 again.
    m_AnchoredPosition = min + m_SizeDelta * m_Pivot;
    Refresh();
}

void RectangleTransform::FillParent() {
    // Written directly, so that the refresh in `SetAnchors` covers all the fields in one pass.
    m_SizeDelta = m_AnchoredPosition = {0, 0};
    SetAnchors({0, 0}, {1, 1});
}

std::array<float3, 4> RectangleTransform::worldCorners() const {
    return {LocalToWorld({m_Rect.x, m_Rect.y, 0}), LocalToWorld({m_Rect.x, m_Rect.yMax(), 0}),
            LocalToWorld({m_Rect.max(), 0}), LocalToWorld({m_Rect.xMax(), m_Rect.y, 0})};
}

void RectangleTransform::OnEnabled() {
    // The object's other components have not woken yet.
    CanvasLoop::Instance().EnqueueActivated(*sceneObject());
    Layout::MarkForRebuild(this);
    // It may have taken the place of a plain transform, which gave its children no rectangle to follow.
    for (int i = 0; i < childCount(); ++i) {
        if (const Ref<RectangleTransform> child = Of(GetChild(i))) {
            // Each child is refreshed by itself, because a recompute of this rectangle stops
            // before its children when its own rectangle is unchanged.
            child->Refresh();
        }
    }
}

void RectangleTransform::OnDisabled() {
    Layout::MarkForRebuild(this);
}

void RectangleTransform::OnParentChanged() {
    CanvasBehaviour::NotifyPlaced(*sceneObject());
}

void RectangleTransform::OnLocalPositionChanged() {
    if (!m_IsPlacing) {
        m_AnchoredPosition = float2(localPosition()) - anchorPoint();
    }
}

void RectangleTransform::OnChildrenChanged(const Transform& parent) {
    // Counts changes at any depth below, while the layout is marked only when the direct children
    // changed.
    ++m_HierarchyVersion;
    if (&parent == this) {
        Layout::MarkForRebuild(this);
    }
    Transform::OnChildrenChanged(parent);
}

Rect RectangleTransform::parentRect() const {
    const Ref<RectangleTransform> above = Of(parent());
    return above ? above->m_Rect : Rect{};
}

float2 RectangleTransform::anchorPoint() const {
    const Rect space = parentRect();
    // In a parent reaching from -400 to 400, anchors 0.25 and 0.75 with pivot 0 give -400 + 800 *
    // 0.25 = -200; with pivot 1 they give 200.
    return space.min() + space.size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectangleTransform::Refresh() {
    SceneCore::Instance().CollectThenCall(
        [this](std::vector<Component*>& listeners) { Recompute(listeners); },
        [](Component& listener) { static_cast<CanvasBehaviour&>(listener).OnDimensionsChanged(); });
}

void RectangleTransform::Recompute(std::vector<Component*>& listeners) {
    m_IsPlacing = true;
    // The position is set even if the size turns out unchanged below; z is kept, as anchors have
    // no say in it.
    SetLocalPosition({anchorPoint() + m_AnchoredPosition, localPosition().z});
    m_IsPlacing = false;

    const float2 size = parentRect().size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // The pivot is the origin: a width of 100 with pivot 0.25 reaches from -25 to 75.
    const Rect rect{-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    // Children depend only on this rectangle, in its local space. If it is the same, a mere move
    // carries them along and the descent can end here.
    if (std::exchange(m_Rect, rect) == rect) {
        return;
    }
    Layout::MarkForRebuild(this);
    CanvasBehaviour::CollectListeners(*sceneObject(), listeners);
    for (int i = 0; i < childCount(); ++i) {
        if (const Ref<RectangleTransform> child = Of(GetChild(i))) {
            child->Recompute(listeners);
        }
    }
}

} // namespace orrin::engine
