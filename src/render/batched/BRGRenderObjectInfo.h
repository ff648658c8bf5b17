#pragma once

#include <compare>

#include "core/containers/NonSequenceSetId.h"
#include "engine/math/Bounds.h"

namespace orrin::BRGRender {

/// A mesh with a material: what one instanced draw has in common.
struct BRGRenderAssetId {
    // clang-tidy 14 reads a literal 0 into the comparison that the compiler writes.
    auto operator<=>(const BRGRenderAssetId&) const = default; // NOLINT(modernize-use-nullptr)

    int32_t MeshInstanceId = 0;
    int32_t MaterialInstanceId = 0;
};

/// One batched object.
struct BRGRenderObjectInfo {
    int32_t GroupId = 0;
    /// Its index is the object's slot: with N instances to a window, place `slot % N` of window `slot / N`.
    NonSequenceSetId IdInGroup;
    BRGRenderAssetId AssetId;
    Bounds localBounds;
    /// Of its block in the group's buffer of custom values.
    int32_t CustomProperticesOffset = 0;
    int32_t renderLayer = 0;
    bool enabled = false;
};

} // namespace orrin::BRGRender
