#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/events/EventTrigger.h"
#include "engine/math/Color.h"
#include "ui/text/IUITextObject.h"
#include "ui/widgets/ControlLook.h"

namespace orrin::engine {
class Graphic;
class ScrollRectangle;
} // namespace orrin::engine

namespace orrin {

class CircleScrollList;
class ISnapScroller;
class UICustomText;

enum class EBtnDragState : int32_t { BeginDrag, Drag, EndDrag };

/// In screen pixels.
struct SBtnDragData {
    EBtnDragState dragState = EBtnDragState::BeginDrag;
    float2 pos{};
    float2 delta{};
};

/// The button of every form: press feedback, sounds, gray and dark looks, long presses and multiple clicks. A drag that
/// starts on it scrolls the list around it and gives no click.
///
///     button->SetText("Sign in");
///     button->onClick = [this] { SignIn(); };
///
/// A callback may replace itself, and disable or destroy the button.
class UIGraphicButton : public EventTrigger, public IUITextObject {
public:
    /// Real seconds after a click of any button in which no button clicks.
    static float GlobalClickCD;

    static void Describe(TypeBuilder<UIGraphicButton>& type);

    /// A gray button answers a click with `onGrayClick` alone.
    bool isGray() const { return m_Look.isGray(); }
    void SetIsGray(bool isGray) { m_Look.SetIsGray(*this, isGray); }
    bool isDark() const { return m_Look.isDark(); }
    void SetIsDark(bool isDark) { m_Look.SetIsDark(*this, isDark); }
    void SetEffectType() const { m_Look.SetEffectType(); }

    /// Gates the press feedback, the long press and `onDragStateChange`, but not the click.
    bool interactable() const { return m_interactabled; }
    void SetInteractable(bool interactable) { m_interactabled = interactable; }

    /// Of the label on the child "Text", if there is one.
    void SetText(std::string_view text);
    /// Does nothing until the label is known, from the template or through `SetText`.
    void SetCharArray(std::u16string_view chars) override;
    Ref<SceneObject> gameObject() const override { return sceneObject(); }

    /// A press needs its event; a release takes none.
    void SetPressState(bool press, PointerEvent* eventData = nullptr);
    void SetLongClickActive(bool active);
    /// Calls off the click in progress.
    void ClickExist();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent&) override { ClickExist(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    /// Whether a press scales and tints it.
    bool enableScale = true;
    float clickScaleValue = 0.95f;
    Color clickColorScale{0.7f, 0.7f, 0.7f};
    /// Gets its drags too, besides the scrollers above it.
    Ref<ScrollRectangle> m_ctrledScroll;
    /// Active exactly while it is pressed.
    Ref<Transform> PressActiveObj;

    std::function<void()> onClick;
    std::function<void()> onLongClick;
    std::function<void()> onGrayClick;
    std::function<void()> onDoubleClick;
    std::function<void()> onTripleClick;
    std::function<void()> onPressUp;
    std::function<void(PointerEvent*)> onPressDown;
    std::function<void(SBtnDragData)> onDragStateChange;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroying() override;

private:
    struct GraphicColorInfo {
        Ref<Graphic> graphic;
        Color graphicColor;
    };

    static bool TakeGlobalClick();

    void ShowPressed();
    void ShowReleased();
    void Click();
    void CountClick();
    Task WaitForLongClick();
    Task WaitForClickTimeOut();
    void PassDragOn(void (DragHandler::*handle)(PointerEvent&), PointerEvent& event, SBtnDragData dragData);

    static float m_GlobalLastClickTime;

    bool m_interactabled = true;
    std::vector<std::string> _clickEventName{"UI_Common_Click_Button"};
    ControlLook m_Look;
    bool m_MultiClickEnable = false;
    float m_MultiClickInterval = 0.2f;
    Ref<UICustomText> m_Text;
    float3 m_oriScaleValue{1};
    std::vector<GraphicColorInfo> m_GraphicColors;
    bool m_Pressed = false;
    /// The pointer has left, dragged or long-pressed since it went down.
    bool m_ClickExist = false;
    int m_MultiClickCounter = 0;
    TaskId m_LongClickCoroutine = TaskId::None;
    TaskId m_ClickTimeOutCoroutine = TaskId::None;
    Ref<ScrollRectangle> m_parentScrollRect;
    Ref<ISnapScroller> m_parentScroller;
    Ref<CircleScrollList> m_CircleScroll;
};

} // namespace orrin
