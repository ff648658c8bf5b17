/*
 * Moves a content rectangle within a view by drag, wheel and inertia. Pointer events set the
 * anchored position at once; `OnLateFrame` then either lets the content coast or, during a drag,
 * learns its velocity for the release. All limits rest on `Measure`, which gives view and content
 * in the view's space, and on the correction that would bring the content back within its ends.
 * Listeners are told at the end of the late frame, if those extents changed.
 */
#include "engine/canvas/ScrollRectangle.h"

#include "engine/base/time/Clock.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

constexpr Axis k_Axes[] = {k_Horizontal, k_Vertical};
/// Distances below this are rounding.
constexpr float k_Slack = 0.01f;
/// Units per second below which the content stops.
constexpr float k_RestSpeed = 1;
/// How quickly the velocity follows the finger, per second.
constexpr float k_VelocityResponse = 10;

/// How far the content follows a finger that is `pull` past the end: ever less, and never as far as the view is long.
float Stretch(float pull, float viewLength) {
    constexpr float k_Give = 0.55f;
    // In a view 100 long, a pull of 100 yields 55 / 1.55 = 35.5 and a pull of 1000 yields 550 /
    // 6.5 = 84.6. The sign of the pull is kept.
    return viewLength > 0 ? pull * k_Give / (1 + std::abs(pull) * k_Give / viewLength) : 0;
}

/// One step of a critically damped spring; answers what is left of `offset`.
float Spring(float offset, float& speed, float settleSeconds, float seconds) {
    // The lower bound avoids a division by zero; a settle time of 0 then makes the spring close
    // within a normal frame.
    const float stiffness = 2 / Max(settleSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    // The exact solution of the spring's motion, so two short frames end where one long frame
    // does, and a long one cannot overshoot through a coarse step.
    const float push = (speed + stiffness * offset) * seconds;
    speed = (speed - stiffness * push) * decay;
    return (offset + push) * decay;
}

} // namespace

void ScrollRectangle::Describe(TypeBuilder<ScrollRectangle>& type) {
    type.Base<CanvasBehaviour>()
        .Field("content", &ScrollRectangle::content)
        .Field("viewport", &ScrollRectangle::viewport)
        .Field("horizontal", &ScrollRectangle::horizontal)
        .Field("vertical", &ScrollRectangle::vertical)
        .Field("movement", &ScrollRectangle::movement)
        .Field("elasticity", &ScrollRectangle::elasticity)
        .Field("inertia", &ScrollRectangle::inertia)
        .Field("decelerationRate", &ScrollRectangle::decelerationRate)
        .Field("scrollSensitivity", &ScrollRectangle::scrollSensitivity);
}

float2 ScrollRectangle::normalizedPosition() const {
    const Extents extents = Measure();
    const float2 passed = extents.view.min() - extents.content.min();
    const float2 hidden = extents.content.size() - extents.view.size();
    const auto along = [&](Axis axis) {
        // 0 shows the left or bottom end, 1 the right or top. With 300 hidden and 75 passed the
        // result is 0.25. When nothing is hidden there is no fraction to take, and the answer is 0
        // or 1.
        return hidden[axis] > k_Slack ? passed[axis] / hidden[axis] : static_cast<float>(passed[axis] > k_Slack);
    };
    return {along(k_Horizontal), along(k_Vertical)};
}

void ScrollRectangle::SetNormalizedPosition(Axis axis, float position) {
    // The content may have been filled in this very frame.
    Layout::Flush();
    const Extents extents = Measure();
    const float2 hidden = extents.content.size() - extents.view.size();
    float2 shift{0};
    // Puts the content's lower edge `position * hidden` before the view's. With the view starting
    // at -50, 300 hidden and a position of 1, that edge goes to -350. Positions outside 0 to 1 are
    // not clamped.
    shift[axis] = (extents.view.min() - position * hidden - extents.content.min())[axis];
    if (content && std::abs(shift[axis]) > k_Slack) {
        content->SetAnchoredPosition(content->anchoredPosition() + shift);
        velocity[axis] = 0;
    }
}

void ScrollRectangle::OnInitializeDrag(PointerEvent& event) {
    if (Accepts(event)) {
        velocity = {0, 0};
    }
}

void ScrollRectangle::OnBeginDrag(PointerEvent& event) {
    if (!Accepts(event)) {
        return;
    }
    // If the ray misses the view's plane, no dragger is recorded and `OnDrag` ignores the pointer.
    if (const auto start = ScreenPoints::ToLocal(*viewRect(), event.position, event.pressCamera)) {
        m_PointerStart = *start;
        m_ContentStart = content->anchoredPosition();
        m_Dragger = event.pointerId;
        m_DragSource = event.draggedObject;
    }
}

void ScrollRectangle::OnDrag(PointerEvent& event) {
    const std::optional<float2> pointer = ScreenPoints::ToLocal(*viewRect(), event.position, event.pressCamera);
    // A second pointer cannot take part in a drag that another one began.
    if (!Accepts(event) || m_Dragger != event.pointerId || !pointer) {
        return;
    }
    // Counted from the start of the drag, not from the last event, so a finger that went past the
    // end must come back as far before the content follows again.
    const float2 wanted = m_ContentStart + (*pointer - m_PointerStart);
    const float2 correction = CorrectionAt(wanted);
    float2 position = wanted + correction;
    if (movement == ScrollMovement::Elastic) {
        const Rect view = viewRect()->rect();
        // `wanted + correction` is the end itself. A finger 100 past it has a correction of -100,
        // and subtracting the stretch of that leaves the content 35.5 past the end in a view 100
        // long.
        position -= float2(Stretch(correction.x, view.width), Stretch(correction.y, view.height));
    }
    MoveContentTo(position);
}

void ScrollRectangle::OnEndDrag(PointerEvent& event) {
    if (m_Dragger == event.pointerId) {
        m_Dragger.reset();
    }
}

void ScrollRectangle::OnScroll(PointerEvent& event) {
    if (!Accepts(event)) {
        return;
    }
    // Most mice have one wheel, so it also serves a list that only runs sideways.
    const float2 notches = vertical ? event.scrollDelta : float2(event.scrollDelta.x - event.scrollDelta.y, 0);
    const float2 wanted = content->anchoredPosition() - notches * scrollSensitivity;
    velocity = {0, 0};
    // The wheel stops right at the ends, even with elastic movement.
    MoveContentTo(wanted + CorrectionAt(wanted));
}

void ScrollRectangle::OnDisabled() {
    m_Dragger.reset();
    velocity = {0, 0};
}

void ScrollRectangle::OnLateFrame() {
    // Sizes must be current before the ends are measured, or the content would be corrected
    // against old ones.
    Layout::Flush();
    if (!content) {
        return;
    }
    if (hasLostDragSource()) {
        // A list recycles the item under the finger, and then the end of the drag never comes.
        m_Dragger.reset();
    }
    if (const float seconds = Clock::frame().unscaledDeltaTime; seconds > 0 && !m_Dragger) {
        Coast(seconds);
    } else if (seconds > 0 && inertia) {
        // `m_LastPosition` dates from the end of the previous late frame, so this covers all drag
        // events since then.
        const float2 fingerVelocity = (content->anchoredPosition() - m_LastPosition) / seconds;
        // The blend smooths out jerks: a frame of 1/60 second closes a sixth of the difference,
        // one of 0.1 second or more all of it.
        velocity = LerpClamped(velocity, fingerVelocity, seconds * k_VelocityResponse);
    }
    RaiseIfChanged();
}

float2 ScrollRectangle::Extents::Correction(float2 shift) const {
    const float2 gapBefore = content.min() + shift - view.min();
    const float2 gapAfter = view.max() - (content.max() + shift);
    // A gap before the content pulls it back, a gap after it pushes it on. With a view of 0 to 100
    // and content of 10 to 310, the gaps are 10 and -210 and the correction is -10. `Measure`
    // makes the content at least as long as the view, so the two never apply together.
    return Max(gapAfter, float2(0)) - Max(gapBefore, float2(0));
}

ScrollRectangle::Extents ScrollRectangle::Measure() const {
    const Ref<RectangleTransform> view = viewRect();
    if (!content) {
        // Equal extents leave nothing hidden and nothing to correct.
        return {view->rect(), view->rect()};
    }
    // From local poses, so that moving or scaling the whole view changes nothing, not even by rounding.
    float4x4 contentToView = k_IdentityMatrix;
    Ref<Transform> step = content;
    for (; step && step != view; step = step->parent()) {
        contentToView = TRS(step->localPosition(), step->localRotation(), step->localScale()) * contentToView;
    }
    // If the walk ran out of parents, the content is not below the view; the matrix then leads to
    // world space and needs the view's inverse as well.
    const Rect bounds =
        TransformRect(step ? contentToView : view->worldToLocalMatrix() * contentToView, content->rect());
    // Content shorter than the view is padded to its length, and the pivot decides where. Content
    // 60 high in a view of 100 with pivot y 1 gets all 40 below it, so it rests at the top.
    const float2 missing = Max(view->rect().size() - bounds.size(), float2(0));
    const float2 min = bounds.min() - missing * content->pivot();
    return {view->rect(), Rect::FromMinMax(min, min + bounds.size() + missing)};
}

float2 ScrollRectangle::CorrectionAt(float2 position) const {
    const float2 correction = Measure().Correction(position - content->anchoredPosition());
    const auto along = [&](Axis axis) {
        const bool applies = movement != ScrollMovement::Unrestricted && Scrolls(axis);
        // Tiny corrections become exactly 0, which lets `Coast` compare with zero and come to
        // rest.
        return applies && std::abs(correction[axis]) > k_Slack ? correction[axis] : 0;
    };
    return {along(k_Horizontal), along(k_Vertical)};
}

bool ScrollRectangle::Accepts(const PointerEvent& event) const {
    return isActiveAndEnabled() && content && event.button == PointerButton::Primary;
}

bool ScrollRectangle::hasLostDragSource() const {
    // A reference that is empty but still carries an id once had an object, which is now gone; one
    // never set has id 0.
    return m_DragSource ? !m_DragSource->activeInHierarchy() : m_DragSource.instanceId() != 0;
}

void ScrollRectangle::MoveContentTo(float2 position) {
    const float2 current = content->anchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollRectangle::Coast(float seconds) {
    float2 position = content->anchoredPosition();
    const float2 correction = CorrectionAt(position);
    if (correction == float2(0) && velocity == float2(0)) {
        return;
    }
    for (const Axis axis : k_Axes) {
        if (movement == ScrollMovement::Elastic && correction[axis] != 0) {
            // The spring works on the distance from the end, which is the negated correction; what
            // is left of it is added back to the end's position.
            const float left = Spring(-correction[axis], velocity[axis], elasticity, seconds);
            // With an elasticity of 0.1, the content snaps to its end once it is within 0.1 units
            // and slower than 1 unit per second.
            const bool hasSettled = std::abs(left) < k_RestSpeed * elasticity && std::abs(velocity[axis]) < k_RestSpeed;
            position[axis] += correction[axis] + (hasSettled ? 0 : left);
            velocity[axis] = hasSettled ? 0 : velocity[axis];
        } else {
            const bool glides = inertia && Scrolls(axis) && std::abs(velocity[axis]) >= k_RestSpeed;
            // The rate is the share of speed left after one second, whatever the frame length: at
            // 0.1, a velocity of 1000 falls to 100.
            velocity[axis] = glides ? velocity[axis] * std::pow(decelerationRate, seconds) : 0;
            position[axis] += velocity[axis] * seconds;
        }
    }
    if (movement == ScrollMovement::Clamped) {
        const float2 stop = CorrectionAt(position);
        position += stop;
        // Only the axis that ran into its end loses its velocity; the other glides on.
        velocity *= float2(glm::equal(stop, float2(0)));
    }
    MoveContentTo(position);
}

void ScrollRectangle::RaiseIfChanged() {
    m_LastPosition = content->anchoredPosition();
    // Comparing extents also catches a resized view or content, not just scrolling. The new ones
    // are stored before the event goes out.
    if (const Extents extents = Measure(); std::exchange(m_LastExtents, extents) != extents) {
        onValueChanged.Emit(normalizedPosition());
    }
}

} // namespace orrin::engine
