#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

struct GPUSkinningAnimationEventInfo {
    static void Describe(TypeBuilder<GPUSkinningAnimationEventInfo>& type);

    /// Within the clip.
    int32_t frameIndex = 0;
    int32_t eventFlag = 0;
};

/// A window of frames within a clip, both ends included.
struct GPUSkinningAnimState {
    static void Describe(TypeBuilder<GPUSkinningAnimState>& type);

    bool Contains(int32_t frame) const { return Enabled && StartFrame <= frame && frame <= EndFrame; }

    bool Enabled = false;
    int32_t StartFrame = 0;
    int32_t EndFrame = 0;
};

/// A bind point's pose in one frame, relative to the object's root.
struct BindPointTranslation {
    static void Describe(TypeBuilder<BindPointTranslation>& type);

    float3 scale{1};
    float3 position{};
    quaternion rotation;
};

/// What one bind point does during a clip.
struct BindPointGroup {
    static void Describe(TypeBuilder<BindPointGroup>& type);

    GPUSkinningAnimState hideState;
    /// One for each frame.
    std::vector<BindPointTranslation> transformArray;
};

/// A run of frames in the pose texture. The first is the pose at time 0 and the last that at `length`.
struct GPUSkinningClip {
    static void Describe(TypeBuilder<GPUSkinningClip>& type);

    std::string name;
    /// In seconds.
    float length = 0;
    /// Only a note: the play call decides.
    bool isLooping = false;
    int32_t totalFrames = 0;
    int32_t frameStart = 0;
    /// In the order of the asset's `BindPoints`.
    std::vector<BindPointGroup> bindPoints;
    std::vector<GPUSkinningAnimationEventInfo> m_AnimEvents;
    /// When the object casts no shadow.
    GPUSkinningAnimState shadowDisableState;
};

} // namespace orrin
