/*
 * Works out how many screen pixels one canvas unit covers.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Base<CanvasBehaviour>().Field("referenceResolution", &CanvasScaler::referenceResolution);
}

float CanvasScaler::ScaleFor(float2 screenSize) const {
    // 2560 by 1080 against 1920 by 1080 gives 1.33 and 1, so the scale is 1.
    const float2 scales = screenSize / Max(referenceResolution, float2(1));
    return Min(scales.x, scales.y);
}

} // namespace orrin::engine
