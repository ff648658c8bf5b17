/*
 * Keeps a clamped value and shows it on a bar and a handle, both placed from valueRatio(). Pointer
 * input runs through FollowPointer(), which measures the pointer along the bar's span and hands
 * the result to SetValue(), where a gray slider drops it. m_DragStartMousePosOffset, set at each
 * press, ties the drags that follow to the point where the handle was grabbed.
 */
#include "ui/widgets/UISlider.h"

#include "engine/base/Callback.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/scene/types/Describe.h"
#include "ui/widgets/UIProgressTiled.h"

namespace orrin {

namespace {

/// A drag may wander off every graphic, and then has no camera under it.
Ref<Camera> CameraOf(const PointerEvent& event) {
    return event.hitObject ? event.enterCamera : event.pressCamera;
}

} // namespace

void UISlider::Describe(TypeBuilder<UISlider>& type) {
    type.Field("handlerRectTrans", &UISlider::handlerRectTrans).Field("m_maxValue", &UISlider::m_maxValue);
}

void UISlider::SetValue(float value, bool call) {
    if (isGray() || !progress()) {
        return;
    }
    // The limits are applied last: with a maximum of 10 and an upper limit of 6, 8 becomes 6.
    value = Clamp(Clamp(value, 0, m_maxValue), m_ValueLimitMin, m_ValueLimitMax);
    if (std::exchange(m_value, value) == value) {
        return;
    }
    ShowValue();
    if (call) {
        CallIfSet(onValueChanged, m_value);
    }
}

void UISlider::SetMax(float max) {
    m_maxValue = max;
    if (max < m_value) {
        SetValue(max);
    } else {
        // The value stays but its share changes: 5 of 10 fills half, 5 of 20 a quarter. Nothing is
        // reported.
        ShowValue();
    }
}

void UISlider::SetValueLimitMax(float limit) {
    // Stored first, since SetValue() clamps by it.
    m_ValueLimitMax = limit;
    if (limit < m_value) {
        SetValue(limit);
    }
}

void UISlider::SetValueLimitMin(float limit) {
    m_ValueLimitMin = limit;
    if (limit > m_value) {
        SetValue(limit);
    }
}

Ref<UIProgressTiled> UISlider::progress() {
    if (!m_progress && !isDestroyed()) {
        m_progress = GetComponentBelow<UIProgressTiled>(Inactive::Include);
        if (m_progress) {
            // An animated rise would let the bar lag behind the handle, which jumps.
            m_progress->autoFillTime = 0;
        }
    }
    return m_progress;
}

void UISlider::ShowValue() {
    if (progress()) {
        m_progress->SetTargetValue(valueRatio());
        RefreshHandlerPos();
    }
}

bool UISlider::CaclValue(const PointerEvent& eventData, float& ratio) {
    ratio = 0;
    const auto span = progress() ? m_progress->span() : std::nullopt;
    // RatioAt() divides by the length.
    if (!span || span->length == 0) {
        return false;
    }
    const std::optional<float2> local =
        ScreenPoints::ToLocal(*span->parent, eventData.position + m_DragStartMousePosOffset, CameraOf(eventData));
    if (local) {
        ratio = span->RatioAt(*local);
    }
    return local.has_value();
}

void UISlider::RefreshHandlerPos() {
    const auto span = progress() ? m_progress->span() : std::nullopt;
    if (span && handlerRectTrans) {
        // Set in world space, so the handle need not share the fill's parent.
        handlerRectTrans->SetPosition(span->parent->LocalToWorld({span->PointAt(valueRatio()), 0}));
    }
}

bool UISlider::FollowPointer(const PointerEvent& event) {
    float ratio = 0;
    const bool isMeasured = CaclValue(event, ratio);
    if (isMeasured) {
        SetValue(ratio * m_maxValue);
    }
    return isMeasured;
}

void UISlider::OnPointerDown(PointerEvent& event) {
    const Ref<Camera> camera = CameraOf(event);
    if (handlerRectTrans && ScreenPoints::IsInside(*handlerRectTrans, event.position, camera)) {
        // The handle keeps its distance from the pointer: at 300 with a press at 310 the offset is
        // -10, so a drag to 350 is measured at 340.
        m_DragStartMousePosOffset = ScreenPoints::FromWorld(handlerRectTrans->position(), camera) - event.position;
        return;
    }
    // An offset left from an earlier grab would shift the tap.
    m_DragStartMousePosOffset = {0, 0};
    if (FollowPointer(event)) {
        CallIfSet(onClick);
    }
}

void UISlider::OnBeginDrag(PointerEvent& event) {
    if (isGray()) {
        CallIfSet(cantDragCallBack, 0.0f);
    } else {
        CallIfSet(onBeginDrag, event);
    }
}

void UISlider::OnDrag(PointerEvent& event) {
    FollowPointer(event);
}

void UISlider::OnEndDrag(PointerEvent& event) {
    CallIfSet(onEndDrag, event);
}

void UISlider::OnStart() {
    if (progress() && handlerRectTrans) {
        constexpr float2 k_Centre{0.5f};
        // With both anchors at one point, the handle's size does not follow its parent's.
        handlerRectTrans->SetAnchors(k_Centre, k_Centre);
        // New anchors move it.
        RefreshHandlerPos();
    }
}

void UISlider::OnDestroying() {
    onValueChanged = cantDragCallBack = nullptr;
    onBeginDrag = onEndDrag = nullptr;
    onClick = nullptr;
}

} // namespace orrin
