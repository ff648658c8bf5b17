#pragma once

#include "core/containers/ReadOnlyArray.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// A group of animations.
struct ScpAnimationSet {
    static void Describe(TypeBuilder<ScpAnimationSet>& type);

    uint32_t KEY = 0;
    /// `ScpAnimation`s.
    ReadOnlyArray<uint32_t> Animation;
    /// 0 picks at random; any other value plays them in order.
    uint32_t AnimationPlayMode = 0;
    /// Used only when there is one for each animation.
    ReadOnlyArray<uint32_t> AnimationWeight;
    /// Whether the set goes on, where it would otherwise end.
    bool AnimLoop = false;
};

} // namespace orrin
