#pragma once

#include "engine/input/events/Raycaster.h"

namespace orrin::engine {

/// Lets pointers hit the graphics of the canvas on its object. A nested canvas needs one of its own.
class CanvasRaycaster : public Raycaster {
public:
    static void Describe(TypeBuilder<CanvasRaycaster>& type);

private:
    void Raycast(float2 screenPoint, std::vector<PointerHit>& hits) override;
};

} // namespace orrin::engine
