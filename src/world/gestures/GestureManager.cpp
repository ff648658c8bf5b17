/*
 * Routes drags, scales and clicks from three recognizers to the receivers registered here. When a
 * gesture begins, the receivers are asked from the last to the first, and the one that accepts
 * becomes its holder in `m_CurDrag`, `m_CurScale` or `m_CurClick`; later states go to that holder
 * alone. Focus points off the screen are not passed on, and a mask cuts a gesture short. A
 * receiver may vanish during a callback, and the holders are plain pointers, so `RemoveGesture`
 * must clear them.
 */
#include "world/gestures/GestureManager.h"

#include "engine/base/app/Application.h"
#include "engine/input/gestures/ScaleGestureRecognizer.h"
#include "world/gestures/ClickGestureRecognizer.h"
#include "world/gestures/DragGestureRecognizer.h"
#include "world/gestures/GestureMask.h"

namespace orrin {
namespace {

/// Does nothing without a holder.
template <class Receiver, class... Args>
void Tell(CustomGesture* holder, void (Receiver::*message)(Args...), std::type_identity_t<Args>... args) {
    // A cross cast, since the interfaces do not derive from `CustomGesture`; a holder without this
    // one hears nothing.
    if (auto* receiver = dynamic_cast<Receiver*>(holder)) {
        (receiver->*message)(args...);
    }
}

void DropRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    // It may be in the middle of an update, which must not reach a manager that is created again.
    recognizer->onStateUpdated.Clear();
    GestureHost::Instance().Remove(recognizer);
}

} // namespace

template <class Recognizer>
std::shared_ptr<Recognizer> GestureManager::AddRecognizer(void (GestureManager::*dispatch)(Recognizer&)) {
    auto recognizer = std::make_shared<Recognizer>();
    // The recognizer is captured by reference: it owns this callback, and a shared pointer inside
    // it would make a cycle.
    recognizer->onStateUpdated.Add([this, dispatch, &source = *recognizer] { (this->*dispatch)(source); });
    GestureHost::Instance().Add(recognizer);
    return recognizer;
}

template <class Receiver, class Accepts>
CustomGesture* GestureManager::FindHolder(Accepts accepts) const {
    // A receiver may remove any of them, itself too, while it is asked.
    for (int32_t i = m_TotalGesture.Count() - 1; i >= 0; --i) {
        CustomGesture* gesture = m_TotalGesture[i];
        if (auto* receiver = dynamic_cast<Receiver*>(gesture); receiver && accepts(*receiver)) {
            // One that accepts but has been removed meanwhile leaves the gesture without a holder;
            // the others are not asked.
            return m_TotalGesture.Contains(gesture) ? gesture : nullptr;
        }
    }
    return nullptr;
}

void GestureManager::OnCreate() {
    DragGesture = AddRecognizer(&GestureManager::DispatchDrag);
    ScaleGesture = AddRecognizer(&GestureManager::DispatchScale);
    ClickGesture = AddRecognizer(&GestureManager::DispatchClick);
    // Both follow the same single finger, so a press must not shut out the drag that may grow out
    // of it.
    ClickGesture->AllowSimultaneousExecution(*DragGesture);
}

void GestureManager::OnRelease() {
    // Converting to the base pointer moves out of the member, which is null afterwards.
    DropRecognizer(std::move(DragGesture));
    DropRecognizer(std::move(ScaleGesture));
    DropRecognizer(std::move(ClickGesture));
    m_TotalGesture.Clear();
    m_CurDrag = m_CurClick = m_CurScale = nullptr;
}

void GestureManager::RemoveGesture(CustomGesture* gesture) {
    m_TotalGesture.Remove(gesture);
    // One receiver may hold several gestures at once.
    for (CustomGesture** holder : {&m_CurDrag, &m_CurClick, &m_CurScale}) {
        if (*holder == gesture) {
            *holder = nullptr;
        }
    }
}

void GestureManager::SetClickAndDragThreshold(float clickThreshold, float dragThreshold) const {
    Deref(ClickGesture).ThresholdUnits = clickThreshold;
    Deref(DragGesture).ThresholdUnits = dragThreshold;
}

bool GestureManager::IsVaildGesture(const GestureRecognizer& gesture) {
    const float2 focus = gesture.focus();
    const float2 size(Screen::width(), Screen::height());
    // The edges are outside: on a width of 1080, 0 and 1080 fail while 1 and 1079 pass.
    return focus.x > 0 && focus.x < size.x && focus.y > 0 && focus.y < size.y;
}

void GestureManager::DispatchDrag(DragGestureRecognizer& drag) {
    if (!IsVaildGesture(drag)) {
        return;
    }
    const float2 focus = drag.focus();
    // A mask turns whatever state comes into a failure, so a running drag fails once, its holder
    // is given up, and no new one begins.
    switch (GestureMask::IsMask(GestureMaskType::Drag) ? GestureState::Failed : drag.state()) {
        case GestureState::Began:
            return BeginDrag(drag);
        case GestureState::Executing:
            return UpdateDrag(focus, drag.delta());
        case GestureState::Ended:
            // The holder is given up before it is told, so a receiver that reaches back in finds
            // the drag already over.
            return Tell(std::exchange(m_CurDrag, nullptr), &IGestureDrag::OnDragEnd, focus.x, focus.y);
        case GestureState::Failed:
            return Tell(std::exchange(m_CurDrag, nullptr), &IGestureDrag::OnDragFailed, focus.x, focus.y);
        case GestureState::Possible:
            return;
    }
}

void GestureManager::BeginDrag(const DragGestureRecognizer& drag) {
    const float2 start = drag.startFocus();
    m_CurDrag = nullptr;
    m_CurDrag =
        FindHolder<IGestureDrag>([start](IGestureDrag& receiver) { return receiver.OnDragBegin(start.x, start.y); });
    // Hands over the travel that went into the threshold: from 100 to 130 pixels, this update
    // carries 30.
    UpdateDrag(drag.focus(), drag.focus() - start);
}

void GestureManager::UpdateDrag(float2 focus, float2 delta) const {
    Tell(m_CurDrag, &IGestureDrag::OnDragUpdate, focus.x, focus.y, delta.x, delta.y);
}

void GestureManager::DispatchScale(ScaleGestureRecognizer& scale) {
    if (!IsVaildGesture(scale)) {
        return;
    }
    // Scaling has no failure message, so a mask ends it normally, and what follows finds no holder
    // until the next begin.
    if (GestureMask::IsMask(GestureMaskType::Scale) || scale.state() == GestureState::Ended) {
        Tell(std::exchange(m_CurScale, nullptr), &IGestureScale::OnScaleEnd);
    } else if (scale.state() == GestureState::Executing) {
        Tell(m_CurScale, &IGestureScale::OnScaleUpdate, scale.scaleMultiplier());
    } else if (scale.state() == GestureState::Began) {
        m_CurScale = nullptr;
        m_CurScale = FindHolder<IGestureScale>([&scale](IGestureScale& receiver) {
            return receiver.OnScaleBegin(scale.focus().x, scale.focus().y, scale.scaleMultiplier());
        });
    }
}

void GestureManager::DispatchClick(ClickGestureRecognizer& click) {
    if (click.state() == GestureState::Began) {
        // Also for a press that is dropped below, whose release must not click the previous holder.
        m_CurClick = nullptr;
    }
    if (!IsVaildGesture(click)) {
        return;
    }
    const float2 focus = click.focus();
    switch (GestureMask::IsMask(GestureMaskType::Click) ? GestureState::Failed : click.state()) {
        case GestureState::Began:
            return BeginClick(click);
        case GestureState::Executing:
            return TellLongClick(&IGestureClick::OnLongClickBegin, click, focus);
        case GestureState::Ended: {
            // The recognizer sets this just before it ends, once the hold was long enough.
            const bool isLong = click.clickType == ClickType::LongClickSuccess;
            return Tell(m_CurClick, isLong ? &IGestureClick::OnLongClickEnd : &IGestureClick::OnClick, focus.x,
                        focus.y);
        }
        case GestureState::Failed:
            return TellLongClick(&IGestureClick::OnLongClickFailed, click, focus);
        case GestureState::Possible:
            return;
    }
}

void GestureManager::TellLongClick(void (IGestureClick::*message)(float, float), const ClickGestureRecognizer& click,
                                   float2 focus) const {
    // A plain click has nothing to say until it ends.
    if (click.clickType == ClickType::LongClickExceting) {
        Tell(m_CurClick, message, focus.x, focus.y);
    }
}

void GestureManager::BeginClick(ClickGestureRecognizer& click) {
    const float2 focus = click.focus();
    m_CurClick =
        FindHolder<IGestureClick>([focus](IGestureClick& receiver) { return receiver.OnPress(focus.x, focus.y); });
    if (const auto* receiver = dynamic_cast<IGestureClick*>(m_CurClick)) {
        // The recognizer reads the start time as soon as its begin has been announced, so it must
        // be set within this dispatch. Without a holder it keeps its idle -1, below the 0.01 that
        // a timer needs. With 0.5 and 1, the finger must stay for 1.5 seconds in all.
        click.longClickTimeStart = receiver->longClickTimeStart();
        click.longClickTimeLength = receiver->longClickTimeLength();
    }
}

} // namespace orrin
