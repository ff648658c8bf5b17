#pragma once

#include <span>

#include "core/containers/NativeNonSequenceSet.h"
#include "engine/math/Rect.h"

namespace orrin::PveBattleStatic::PveBattleNativeUtil {

using NativeUtil::BinarySearch;

/// Clamps a ground position into each rectangle in turn, until it is found inside one.
inline float2 GetLimitPosition(float2 position, std::span<const Rect> rects) {
    for (const Rect& rect : rects) {
        if (rect.Contains(position)) {
            break;
        }
        position = {Clamp(position.x, rect.x, rect.xMax()), Clamp(position.y, rect.y, rect.yMax())};
    }
    return position;
}

} // namespace orrin::PveBattleStatic::PveBattleNativeUtil
