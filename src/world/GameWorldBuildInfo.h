#pragma once

#include <string>

#include "core/containers/ReadOnlyArray2D.h"
#include "engine/math/Vector.h"

namespace orrin {

/// What a layer is built from: a grid of equal cells, each of which shows one of a few scene assets. The y of its
/// vectors runs along the world's z.
struct GameWorldBuildInfo {
    /// The two arrays count as equal only when one is a copy of the other.
    bool Equals(const GameWorldBuildInfo& other) const {
        return TotalSceneCount == other.TotalSceneCount && singleSceneSize == other.singleSceneSize &&
               cacheSceneCount == other.cacheSceneCount && audioAssetName == other.audioAssetName &&
               sceneAssetName.Equals(other.sceneAssetName) && sceneLayout.Equals(other.sceneLayout);
    }

    int2 TotalSceneCount{};
    float2 singleSceneSize{};
    /// Each is loaded as "SceneSerializeData/" and the name.
    ReadOnlyArray<std::string> sceneAssetName{};
    /// The ambience set of every scene asset; when empty, each takes its own name and "_Default_Audio".
    std::string audioAssetName{};
    /// [x][y] is the cell's index into `sceneAssetName`.
    ReadOnlyArray2D<int32_t> sceneLayout{};
    /// How many cells of each scene asset are built ahead.
    int32_t cacheSceneCount = 0;
};

} // namespace orrin
