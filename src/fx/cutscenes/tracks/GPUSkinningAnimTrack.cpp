/*
 * Hands the clip's time and settings to the bound actor whenever the clip is processed; the actor
 * stores them and, with continueIfPaused, runs the animation on by itself once requests stop.
 */
#include "fx/cutscenes/tracks/GPUSkinningAnimTrack.h"

namespace orrin {

void GPUSkinningAnimBehaviour::Describe(TypeBuilder<GPUSkinningAnimBehaviour>& type) {
    type.Field("animName", &GPUSkinningAnimBehaviour::animName)
        .Field("animLoop", &GPUSkinningAnimBehaviour::animLoop)
        .Field("continueIfPaused", &GPUSkinningAnimBehaviour::continueIfPaused);
}

void GPUSkinningAnimBehaviour::OnProcess(const ClipFrame& frame) {
    if (const auto actor = frame.bound.As<TimeLineRenderObject>()) {
        actor->SetAnimPose(animName, static_cast<float>(frame.time), animLoop, continueIfPaused);
    }
}

} // namespace orrin
