#pragma once

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/math/Vector.h"

namespace orrin::engine {

/// On a root canvas: scales it so that the reference size just fits on the screen. A screen of another shape makes the
/// canvas wider or higher than that, never smaller. Without a scaler a canvas unit is a pixel.
class CanvasScaler : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    /// Pixels for each canvas unit.
    float ScaleFor(float2 screenSize) const;

    float2 referenceResolution{1920, 1080};
};

} // namespace orrin::engine
