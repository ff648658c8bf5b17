#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/DataAsset.h"

namespace orrin {

class NavgationData;

struct NavgationSerializeInfo {
    static void Describe(TypeBuilder<NavgationSerializeInfo>& type);

    /// In world space: a surface does not follow the origin.
    float3 offset{};
    AssetRef<NavgationData> data;
};

/// The navigation surfaces of a scene.
class SceneNavgationInfo : public DataAsset {
public:
    static void Describe(TypeBuilder<SceneNavgationInfo>& type);

    std::vector<NavgationSerializeInfo> navgationSurfaces;
};

} // namespace orrin
