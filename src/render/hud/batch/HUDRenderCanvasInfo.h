#pragma once

#include <tuple>

#include "engine/base/Prelude.h"

namespace orrin {

/// A canvas that compares greater is drawn later.
struct HUDCanvasSortingOrder {
    /// By layer, then the larger depth first, then by order, then by which was enabled first.
    int32_t CompareTo(const HUDCanvasSortingOrder& other) const {
        const auto order = std::tie(SortingLayerId, other.SortingDepth, SortingOrder, ActiveSortingId) <=>
                           std::tie(other.SortingLayerId, SortingDepth, other.SortingOrder, other.ActiveSortingId);
        return int32_t{std::is_gt(order)} - int32_t{std::is_lt(order)};
    }

    int32_t SortingOrder = 0;
    int32_t SortingLayerId = 0;
    uint32_t ActiveSortingId = 0;
    /// The bound point's z, in hundredths.
    int32_t SortingDepth = 0;
};

/// Where one canvas's commands lie in a batch, and how they are drawn.
struct HUDRenderCanvasInfo {
    int32_t CompareTo(const HUDRenderCanvasInfo& other) const { return SortingOrder.CompareTo(other.SortingOrder); }

    int32_t CommandStart = 0;
    int32_t CommandCount = 0;
    /// 0 for a canvas that may not render.
    int64_t AssetGroupId = 0;
    HUDCanvasSortingOrder SortingOrder;
};

} // namespace orrin
