#pragma once

#include "engine/anim/timeline/ClipOf.h"
#include "fx/cutscenes/TimeLineRenderObject.h"

namespace orrin {

/// Shows an animation of the bound actor at the clip's own time.
class GPUSkinningAnimBehaviour final : public ClipBehaviour {
public:
    static void Describe(TypeBuilder<GPUSkinningAnimBehaviour>& type);

    void OnProcess(const ClipFrame& frame) override;

    std::string animName;
    bool animLoop = true;
    /// The animation runs on while the cut-scene is paused, and after the clip.
    bool continueIfPaused = false;
};

class GPUSkinningAnimClip final : public ClipOf<GPUSkinningAnimBehaviour> {};

class GPUSkinningAnimTrack final : public TrackOf<TimeLineRenderObject> {};

} // namespace orrin
