#pragma once

#include <vector>

#include "engine/input/events/PointerEvent.h"

namespace orrin::engine {

/// Turns what one finger or the mouse does into events.
class PointerTracker {
public:
    int id() const { return m_Event.pointerId; }
    void SetId(int id) { m_Event.pointerId = id; }
    /// Whether it is down, or over something.
    bool isInUse() const { return m_IsDown || !m_Hovered.empty(); }

    /// Comes first in each frame.
    void MoveTo(float2 position, float2 delta, const PointerHit& hit);
    void Press();
    /// Begins a drag once the pointer is `threshold` pixels from where it went down.
    void Drag(float threshold);
    void Release();
    /// Ends the press without a click or a drop.
    void Cancel();
    void Scroll(float2 notches);
    /// The pointer is over nothing any more.
    void Leave() { Hover(nullptr); }

private:
    void Hover(Ref<SceneObject> object);
    void BeginDrag();
    void EndPress();
    void EndDrag();

    PointerEvent m_Event;
    Ref<SceneObject> m_ClickTarget;
    /// The hit object and its ancestors, topmost first.
    std::vector<Ref<SceneObject>> m_Hovered;
    bool m_IsDown = false;
};

} // namespace orrin::engine
