/*
 * Turns pointer events into clicks, long presses, multiple clicks and forwarded drags. A pointer
 * that goes down starts the press look and, with onLongClick set, a one-second wait. When it comes
 * up, the look is undone and Click() runs, unless an exit, a drag or the finished wait has set
 * m_ClickExist in between. Click() passes a cooldown that all buttons share through static fields,
 * then feeds the multiple-click counter. Callbacks may disable the button, so the order of state
 * writes around them matters.
 */
#include "ui/widgets/UIGraphicButton.h"

#include "core/app/OrrinTime.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/base/Callback.h"
#include "engine/canvas/ScrollRectangle.h"
#include "engine/input/events/EventSystem.h"
#include "engine/scene/types/Describe.h"
#include "ui/scroll/CircleScrollList.h"
#include "ui/text/UICustomText.h"
#include "ui/widgets/ControlSounds.h"
#include "ui/widgets/ISnapScroller.h"

namespace orrin {

namespace {

constexpr Seconds LongClickWaiting{1};

} // namespace

float UIGraphicButton::GlobalClickCD = 0.2f;
// Time of the last accepted click of any button, so a click on one also holds off the others.
float UIGraphicButton::m_GlobalLastClickTime = 0;

void UIGraphicButton::Describe(TypeBuilder<UIGraphicButton>& type) {
    type.Field("m_interactabled", &UIGraphicButton::m_interactabled)
        .Field("_clickEventName", &UIGraphicButton::_clickEventName)
        .Field("m_MultiClickEnable", &UIGraphicButton::m_MultiClickEnable)
        .Field("m_MultiClickInterval", &UIGraphicButton::m_MultiClickInterval)
        .Field("m_Text", &UIGraphicButton::m_Text)
        .Field("enableScale", &UIGraphicButton::enableScale)
        .Field("clickScaleValue", &UIGraphicButton::clickScaleValue)
        .Field("clickColorScale", &UIGraphicButton::clickColorScale)
        .Field("m_ctrledScroll", &UIGraphicButton::m_ctrledScroll)
        .Field("PressActiveObj", &UIGraphicButton::PressActiveObj);
}

void UIGraphicButton::SetText(std::string_view text) {
    // Kept once found; while the child is missing, each call searches again.
    if (!m_Text) {
        const Ref<Transform> child = transform()->Find("Text");
        m_Text = child ? child->GetComponent<UICustomText>() : nullptr;
    }
    if (m_Text) {
        m_Text->SetText(text);
    }
}

void UIGraphicButton::SetCharArray(std::u16string_view chars) {
    if (m_Text) {
        m_Text->SetCharArray(chars);
    }
}

void UIGraphicButton::SetPressState(bool press, PointerEvent* eventData) {
    if (press == m_Pressed) {
        return;
    }
    SetLongClickActive(press && onLongClick);
    // Written before the callbacks, so that one which disables the button gets a full release
    // through the nested call instead of the early return above.
    m_Pressed = press;
    OrrinExtUtil::ExtSetActive(PressActiveObj, press);
    if (press) {
        CallIfSet(onPressDown, eventData);
    } else {
        CallIfSet(onPressUp);
    }
    // The callback may have released the button again, by disabling it.
    if (!enableScale || m_Pressed != press || isDestroyed()) {
        return;
    }
    if (press) {
        ShowPressed();
    } else {
        ShowReleased();
    }
}

void UIGraphicButton::ShowPressed() {
    transform()->SetLocalScale(clickScaleValue * m_oriScaleValue);
    std::vector<Ref<Graphic>> graphics;
    GetComponentsBelow(graphics);
    for (const Ref<Graphic> graphic : graphics) {
        // Stored before the tint: with a scale of 0.7, a channel of 1 shows as 0.7 and
        // ShowReleased() puts back the 1.
        m_GraphicColors.push_back({graphic, graphic->color()});
        graphic->SetColor(graphic->color() * clickColorScale);
    }
}

void UIGraphicButton::ShowReleased() {
    transform()->SetLocalScale(m_oriScaleValue);
    for (const GraphicColorInfo& info : m_GraphicColors) {
        if (info.graphic) {
            info.graphic->SetColor(info.graphicColor);
        }
    }
    // Each press records afresh; entries kept here would also recolour graphics that have since
    // left the button.
    m_GraphicColors.clear();
}

void UIGraphicButton::SetLongClickActive(bool active) {
    if (!active) {
        StopTask(std::exchange(m_LongClickCoroutine, TaskId::None));
    } else if (m_LongClickCoroutine == TaskId::None) {
        m_LongClickCoroutine = StartTask(WaitForLongClick());
    }
}

Task UIGraphicButton::WaitForLongClick() {
    co_await LongClickWaiting;
    // Cleared first, so that ClickExist() below, or a callback that disables the button, does not
    // stop the very task that is running.
    m_LongClickCoroutine = TaskId::None;
    if (const Ref<EventSystem> events = EventSystem::current()) {
        events->SetSelectedObject(sceneObject());
    }
    if (m_interactabled) {
        CallIfSet(onLongClick);
    }
    // The finished wait uses up the press, so lifting the pointer gives no click, even if the
    // button was not interactable.
    ClickExist();
}

void UIGraphicButton::ClickExist() {
    if (!std::exchange(m_ClickExist, true)) {
        SetLongClickActive(false);
    }
}

void UIGraphicButton::OnPointerDown(PointerEvent& event) {
    const Ref<EventSystem> events = EventSystem::current();
    if (!events) {
        return;
    }
    events->SetSelectedObject(sceneObject());
    m_ClickExist = false;
    // Whatever lost the selection may have closed this button's form.
    if (m_interactabled && isActiveAndEnabled()) {
        SetPressState(true, &event);
    }
}

void UIGraphicButton::OnPointerUp(PointerEvent& event) {
    // Comes before the early return, so the press ends even without an event system.
    SetPressState(false, &event);
    const Ref<EventSystem> events = EventSystem::current();
    if (!events || isDestroyed()) {
        return;
    }
    if (events->selectedObject() == sceneObject()) {
        events->SetSelectedObject(nullptr);
    }
    if (!m_ClickExist) {
        Click();
    }
}

bool UIGraphicButton::TakeGlobalClick() {
    // A refused click leaves the stamp alone: with 0.2 s, clicks at 1.00, 1.15 and 1.25 are
    // accepted, refused and accepted.
    const bool isAccepted = OrrinTime::realtimeSinceStartup - m_GlobalLastClickTime > GlobalClickCD;
    if (isAccepted) {
        m_GlobalLastClickTime = OrrinTime::realtimeSinceStartup;
    }
    return isAccepted;
}

void UIGraphicButton::Click() {
    // Taken before the gray check, so a click on a gray button starts the cooldown too.
    const bool isAccepted = TakeGlobalClick();
    if (isGray()) {
        if (isAccepted) {
            CallIfSet(onGrayClick);
        }
        return;
    }
    // The cooldown gates onClick but not the count below, since the second click of a double may
    // well fall within it.
    if (isAccepted && m_MultiClickCounter == 0) {
        PlayControlSounds(_clickEventName);
        CallIfSet(onClick);
    }
    if (m_MultiClickEnable && isActiveAndEnabled()) {
        CountClick();
    }
}

void UIGraphicButton::CountClick() {
    // Started before the callbacks, so that one which disables the button stops it and one which throws does not.
    StopTask(m_ClickTimeOutCoroutine);
    // Every click restarts the wait: at 0.2 s, clicks at 0, 0.15 and 0.3 s still reach a count of
    // 3.
    m_ClickTimeOutCoroutine = StartTask(WaitForClickTimeOut());
    ++m_MultiClickCounter;
    if (m_MultiClickCounter == 2) {
        CallIfSet(onDoubleClick);
    } else if (m_MultiClickCounter == 3) {
        CallIfSet(onTripleClick);
    }
}

Task UIGraphicButton::WaitForClickTimeOut() {
    co_await Seconds{m_MultiClickInterval};
    m_MultiClickCounter = 0;
}

void UIGraphicButton::OnBeginDrag(PointerEvent& event) {
    PassDragOn(&DragHandler::OnBeginDrag, event, {EBtnDragState::BeginDrag, event.position});
}

void UIGraphicButton::OnDrag(PointerEvent& event) {
    PassDragOn(&DragHandler::OnDrag, event, {EBtnDragState::Drag, event.position, event.delta});
}

void UIGraphicButton::OnEndDrag(PointerEvent& event) {
    PassDragOn(&DragHandler::OnEndDrag, event, {EBtnDragState::EndDrag, event.position, event.delta});
}

void UIGraphicButton::PassDragOn(void (DragHandler::*handle)(PointerEvent&), PointerEvent& event,
                                 SBtnDragData dragData) {
    // Even the first drag event rules out both the click and the long press.
    ClickExist();
    const Ref<DragHandler> scrollers[] = {m_parentScrollRect, m_parentScroller, m_CircleScroll, m_ctrledScroll};
    for (const Ref<DragHandler> scroller : scrollers) {
        if (scroller) {
            ((*scroller).*handle)(event);
        }
    }
    if (m_interactabled) {
        CallIfSet(onDragStateChange, dragData);
    }
}

void UIGraphicButton::OnWake() {
    m_oriScaleValue = transform()->localScale();
    OrrinExtUtil::ExtSetActive(PressActiveObj, false);
}

void UIGraphicButton::OnEnabled() {
    SetLongClickActive(false);
    // Looked up only on enabling, so a button moved to another list while enabled still drives the
    // old one.
    m_parentScrollRect = GetComponentAbove<ScrollRectangle>();
    m_parentScroller = GetComponentAbove<ISnapScroller>();
    m_CircleScroll = GetComponentAbove<CircleScrollList>();
}

void UIGraphicButton::OnDisabled() {
    m_MultiClickCounter = 0;
    StopTask(m_ClickTimeOutCoroutine);
    SetLongClickActive(false);
    // A button disabled while held still gets its onPressUp; for an unpressed one this returns at
    // once.
    SetPressState(false);
}

void UIGraphicButton::OnDestroying() {
    onClick = onLongClick = onGrayClick = onDoubleClick = onTripleClick = onPressUp = nullptr;
    onPressDown = nullptr;
    onDragStateChange = nullptr;
}

} // namespace orrin
