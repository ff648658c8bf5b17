#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace orrin {

/// Takes the taps on the HUD components at and below its object that have a box collider on their batch's layer. Only
/// labels of the UI camera can be tapped.
class HUDClickComponent final : public Component {
public:
    void OnClick() const {
        // The action may replace itself.
        if (const std::function<void()> action = onClick) {
            action();
        }
    }

    std::function<void()> onClick;
};

} // namespace orrin
