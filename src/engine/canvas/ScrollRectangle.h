#pragma once

#include "engine/base/Signal.h"
#include "engine/canvas/CanvasBehaviour.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/input/events/EventHandlers.h"

namespace orrin::engine {

/// What happens when the content is pulled past its end.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves its content behind a view by drag, inertia and wheel. It does not clip: put a `RectangleMask` on the view.
class ScrollRectangle : public CanvasBehaviour, public DragHandler, public ScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollRectangle>& type);

    /// The viewport, or without one its own rectangle.
    Ref<RectangleTransform> viewRect() const { return viewport ? viewport : rectTransform(); }

    /// From (0, 0), when the bottom left of the content shows, to (1, 1) at its top right; beyond in overscroll.
    float2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    /// Moves the content at once, and stops it on that axis.
    void SetNormalizedPosition(Axis axis, float position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(k_Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(k_Vertical, position); }

    /// These do nothing while disabled, and no harm when they are given one event twice.
    void OnInitializeDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    Ref<RectangleTransform> content;
    Ref<RectangleTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// About how many seconds the spring takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The part of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for each notch of the wheel.
    float scrollSensitivity = 60;
    /// Of the content, in units per second.
    float2 velocity{0};

    /// Raised with the normalized position, in the late update, when the content or the view has moved or resized.
    Signal<float2> onValueChanged;

protected:
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    /// The view and the content in the view's space. Content smaller than the view is grown to it about its pivot.
    struct Extents {
        /// The move that brings the content back over the view once it has been shifted by `shift`.
        float2 Correction(float2 shift) const;

        bool operator==(const Extents&) const = default;

        Rect view;
        Rect content;
    };

    Extents Measure() const;
    float2 CorrectionAt(float2 position) const;
    bool Scrolls(Axis axis) const { return axis == k_Horizontal ? horizontal : vertical; }
    bool Accepts(const PointerEvent& event) const;
    bool hasLostDragSource() const;
    void MoveContentTo(float2 position);
    void Coast(float seconds);
    void RaiseIfChanged();

    float2 m_PointerStart{0};
    float2 m_ContentStart{0};
    float2 m_LastPosition{0};
    Extents m_LastExtents;
    /// The pointer that is dragging.
    std::optional<int> m_Dragger;
    /// The object that got the drag first, and may be passing it on.
    Ref<SceneObject> m_DragSource;
};

} // namespace orrin::engine
