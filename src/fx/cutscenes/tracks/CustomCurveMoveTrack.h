#pragma once

#include "engine/anim/timeline/ClipOf.h"
#include "engine/anim/timeline/Director.h"
#include "world/atmosphere/CustomCruveLine.h"

namespace orrin {

class CustomCrveMoveHandler;

/// Takes the bound transform along `curve`, in its parent's space, over the length of the clip.
class CustomCurveMoveBehaviour final : public ClipBehaviour {
public:
    static void Describe(TypeBuilder<CustomCurveMoveBehaviour>& type);

    void OnProcess(const ClipFrame& frame) override;
    void OnPause() override;

    Ref<CustomCrveMoveHandler> handler;
    CustomCruveLine curve;
};

class CustomCurveMoveClip final : public ClipOf<CustomCurveMoveBehaviour> {};

class CustomCurveMoveTrack final : public TrackOf<Transform> {
public:
    void PrepareClip(Ref<SceneObject> owner, const TimelineClip& clip) override;
};

/// Added to the object of a `CustomCurveMoveTrack`. Between clips it holds the end pose of the last finished one, or
/// else the start pose of the next.
class CustomCrveMoveHandler final : public Component {
public:
    void Init(AssetRef<CustomCurveMoveTrack> track);
    void InitMinTime();
    /// Does nothing inside a clip, whose ends count.
    void Refresh();

    void BehaviourPlayStart(const CustomCurveMoveBehaviour* behaviour) { m_CurrentMoveBehaviour = behaviour; }
    void BehaviourPlayEnd(const CustomCurveMoveBehaviour* behaviour);

private:
    void OnWake() override { m_PlayDirector = GetComponentAbove<Director>(Inactive::Include); }
    void OnFrame() override;

    Ref<Director> m_PlayDirector;
    AssetRef<CustomCurveMoveTrack> m_Track;
    double m_CurTime = 0;
    /// A jump of this length can pass a whole clip, which then never hears of it.
    double m_MinClipTime = 0;
    /// Only compared.
    const CustomCurveMoveBehaviour* m_CurrentMoveBehaviour = nullptr;
};

} // namespace orrin
