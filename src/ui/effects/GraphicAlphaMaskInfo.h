#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {
class Texture;
}

namespace orrin {

/// What a `UIGraphicAlphaMask` tells the effects below it. Lengths are in the units of the root canvas.
struct GraphicAlphaMaskInfo {
    AssetRef<Texture> texture;
    /// The centre, with the offset added, and the half size.
    float4 rectValue{};
    /// The corner radius, the width of the soft edge, and the alpha inside and outside.
    float4 rangeValue{};
    float radiusValue = 0;
    float range = 0;
    Rect rect;
    bool inverseValue = false;
    bool enabled = false;
};

} // namespace orrin
