#pragma once

#include <functional>

#include "engine/input/events/EventHandlers.h"
#include "ui/widgets/ControlLook.h"

namespace orrin {

class UIProgressTiled;

/// A value from 0 to `max`, within two limits, that is shown by the `UIProgressTiled` below it and a handle. A tap
/// jumps to the pointer; a press on the handle grabs it. Without a bar, or while gray, it ignores every new value.
class UISlider : public Component, public DragHandler, public PressHandler {
public:
    static void Describe(TypeBuilder<UISlider>& type);

    float value() const { return m_value; }
    /// `call` says whether a change reaches `onValueChanged`.
    void SetValue(float value, bool call = true);
    void SetValueNotCall(float value) { SetValue(value, false); }

    /// These three move a value that they shut out, and report it.
    float max() const { return m_maxValue; }
    void SetMax(float max);
    float valueLimitMax() const { return m_ValueLimitMax; }
    void SetValueLimitMax(float limit);
    float valueLimitMin() const { return m_ValueLimitMin; }
    void SetValueLimitMin(float limit);

    bool isGray() const { return m_Look.isGray(); }
    void SetIsGray(bool isGray) { m_Look.SetIsGray(*this, isGray); }

    /// Found on first use, and made never to animate.
    Ref<UIProgressTiled> progress();

    /// Where the pointer is along the bar, from 0 to 1; false, with 0, when that cannot be measured.
    bool CaclValue(const PointerEvent& eventData, float& ratio);
    void RefreshHandlerPos();

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    std::function<void(float)> onValueChanged;
    /// Only kept for the owner.
    std::function<void(float)> on2ndValueChanged;
    /// Gets 0 when a drag begins while it is gray.
    std::function<void(float)> cantDragCallBack;
    std::function<void(PointerEvent&)> onBeginDrag;
    std::function<void(PointerEvent&)> onEndDrag;
    /// After a press beside the handle, also while it is gray.
    std::function<void()> onClick;

protected:
    void OnStart() override;
    void OnDestroying() override;

private:
    float valueRatio() const { return m_maxValue == 0 ? 0 : m_value / m_maxValue; }
    void ShowValue();
    bool FollowPointer(const PointerEvent& event);

    Ref<RectangleTransform> handlerRectTrans;
    Ref<UIProgressTiled> m_progress;
    /// From the pointer to the handle, in screen pixels.
    float2 m_DragStartMousePosOffset{};
    float m_value = 0;
    float m_maxValue = 1;
    float m_ValueLimitMax = k_MaxFloat;
    float m_ValueLimitMin = 0;
    ControlLook m_Look;
};

} // namespace orrin
