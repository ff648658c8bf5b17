#pragma once

#include "engine/anim/timeline/ClipOf.h"
#include "fx/cutscenes/TimeLineRenderObject.h"

namespace orrin {

class ShadowDisableBehaviour final : public ClipBehaviour {
public:
    void OnProcess(const ClipFrame& frame) override;
    void OnPause() override { RefreshTarget(); }

private:
    void RefreshTarget() const;

    Ref<TimeLineRenderObject> m_TargetObj;
};

class ShadowDisableClip final : public ClipOf<ShadowDisableBehaviour> {};

/// The bound actor casts no shadow inside a clip. It goes by the director's time, so a pause changes nothing.
class ShadowDisableTrack final : public TrackOf<TimeLineRenderObject> {
public:
    void PrepareClip(Ref<SceneObject> owner, const TimelineClip& clip) override;
};

} // namespace orrin
