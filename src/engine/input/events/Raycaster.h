#pragma once

#include <vector>

#include "engine/input/events/PointerEvent.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

/// The base of a component that tells the event system, while it is enabled, what lies under a point of the screen.
class Raycaster : public Component {
public:
    /// Empties `hits` and fills it from all ray-casters, the foremost hit first.
    static void RaycastAll(float2 screenPoint, std::vector<PointerHit>& hits);

private:
    /// Appends its hits in any order. It must not change the scene.
    virtual void Raycast(float2 screenPoint, std::vector<PointerHit>& hits) = 0;

    void OnEnabled() final;
    void OnDisabled() final;
};

} // namespace orrin::engine
