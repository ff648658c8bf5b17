#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/scene/DataAsset.h"

namespace orrin {

/// Where a group of ambient actors stands in a cell.
struct MapAtmosphere {
    static void Describe(TypeBuilder<MapAtmosphere>& type);

    float3 position{};
    quaternion rotation;
    float3 scale{1};
    /// Of the player's data.
    std::string aasKey;
};

} // namespace orrin
