#pragma once

#include <string>

#include "core/containers/ReadOnlyArray2D.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// One model.
struct ScpModel {
    static void Describe(TypeBuilder<ScpModel>& type);

    uint32_t KEY = 0;
    /// A `ModelAssetType`: 0 a mesh render asset, 1 a template that is instantiated whole; any other makes no model.
    int32_t Type = 0;
    /// In the map-object asset group.
    std::string AssetName;
    /// The render object inside a mesh render asset.
    std::string MeshName;
    /// Uniform.
    float Scale = 0;
    /// The `ScpBindModel`s that are attached once it has loaded; a 0 is skipped.
    ReadOnlyArray<uint32_t> BindModels;
    /// Rows of {colour index, weight}, of which one is drawn by weight.
    ReadOnlyArray2D<uint32_t> AdjustColor;
};

} // namespace orrin
