#pragma once

#include <algorithm>
#include <span>

#include "core/containers/IndexOf.h"
#include "engine/scene/Transform.h"

namespace orrin {

/// For groups whose bind points are a list of children. Empty when there is no such point.
inline Ref<Transform> BindPointAt(std::span<const Ref<Transform>> points, int32_t index) {
    return HasIndex(points, index) ? points[index] : nullptr;
}

inline Ref<Transform> BindPointAt(std::span<const Ref<Transform>> points, std::string_view name) {
    const auto found =
        std::ranges::find_if(points, [&](Ref<Transform> point) { return point && point->name() == name; });
    return found == points.end() ? nullptr : *found;
}

} // namespace orrin
