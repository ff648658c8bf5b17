#pragma once

#include <string>

#include "core/containers/ReadOnlyArray.h"
#include "engine/math/Vector.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// One use of an animation clip.
struct ScpAnimation {
    static void Describe(TypeBuilder<ScpAnimation>& type);

    uint32_t KEY = 0;
    /// The clip's.
    std::string Name;
    /// The number of loops is drawn from this range, both ends included; 0 means endless.
    int32_t LoopCountMin = 0;
    int32_t LoopCountMax = 0;
    /// Played with the clip; 0 for none.
    uint32_t EffectId = 0;
    /// The animated object's local position while position offsets are enabled.
    float3 LocalPosOffset{};
    /// Two values: the range of the normalised start time.
    ReadOnlyArray<float> StartTimeOffset;
};

} // namespace orrin
