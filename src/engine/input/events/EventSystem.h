#pragma once

#include <vector>

#include "engine/input/events/PointerTracker.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

struct Touch;

/// Sends the events of "EventHandlers.h" in the frame's input step, and knows which object is selected. A scene needs
/// one; of several, the one that was enabled first does the work. `Raycaster::RaycastAll` tells what it would hit.
class EventSystem : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// Empty when none is enabled.
    static Ref<EventSystem> current();

    Ref<SceneObject> selectedObject() const { return m_Selected; }
    /// Tells the old one, then the new one. None clears the selection.
    void SetSelectedObject(Ref<SceneObject> object);

    /// How many pixels a pointer must move before it drags.
    float dragThreshold = 10;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    static std::vector<Ref<EventSystem>>& enabledSystems();

    void Process();
    void ProcessKeys();
    void ProcessPointer(const Touch& pointer);
    void ProcessMouse();
    void CancelPointers();
    PointerTracker& TrackerOf(int id);
    PointerHit HitAt(float2 position);

    Ref<SceneObject> m_Selected;
    /// The object that has been told that it is selected, which lags behind while the handlers run.
    Ref<SceneObject> m_Notified;
    std::vector<PointerTracker> m_Trackers;
    std::vector<PointerHit> m_Hits;
    bool m_IsProcessing = false;
};

} // namespace orrin::engine
