#pragma once

#include "engine/math/Color.h"

namespace orrin {

/// A component that is no graphic, and that a `UIAnimation` can fade and tint all the same.
class IUIAnimationColorObject {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~IUIAnimationColorObject() = default;
};

} // namespace orrin
