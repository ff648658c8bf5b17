/*
 * Registers a track with its bound actor when a clip is prepared, then has the clips prompt that
 * actor to refresh its shadow state.
 */
#include "fx/cutscenes/tracks/ShadowDisableTrack.h"

#include "engine/anim/timeline/Director.h"

namespace orrin {

void ShadowDisableBehaviour::OnProcess(const ClipFrame& frame) {
    m_TargetObj = frame.bound.As<TimeLineRenderObject>();
    RefreshTarget();
}

void ShadowDisableBehaviour::RefreshTarget() const {
    // A pause may come before the first processed frame has set the target.
    if (m_TargetObj) {
        m_TargetObj->RefreshShadowDisableTrack();
    }
}

void ShadowDisableTrack::PrepareClip(Ref<SceneObject> owner, const TimelineClip&) {
    const Ref<Director> director = owner->GetComponent<Director>();
    if (const auto actor = director->GetBinding(*this).As<TimeLineRenderObject>()) {
        actor->AddShadowDisableTrack(director, this);
    }
}

} // namespace orrin
