#pragma once

#include <functional>

#include "core/containers/Fifo.h"
#include "engine/anim/timeline/Director.h"
#include "fx/cutscenes/CustomMarker.h"

namespace orrin {

class MainCameraPositionSync;

/// Plays the guide cut-scene of the `Director` beside it, and runs its `CustomMarker`s. Without a director it logs an
/// error and does nothing.
///
///     player->m_OnPlayEnd = [this] { NextGuideStep(); };
///     player->Play();
///     // On `OnGuideTimelineMarkTrigger`: show the step, and when it is done, `Play` again.
class TimeLinePlayer final : public Component, public IMarkerReceiver {
public:
    static void Describe(TypeBuilder<TimeLinePlayer>& type);

    /// Starts or resumes, then runs one waiting marker, which may pause again.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return m_Director && m_Director->state() == Director::State::Playing; }
    /// The markers before it never run.
    void SetStartTime(float _time);

    void FreeCamera() { SetCameraSyncEnabled(false); }
    void LockCamera() { SetCameraSyncEnabled(true); }

    /// Refuses in the frame in which a marker has paused, but for another guide group's marker at the same instant.
    bool ExcuteMark(const AssetRef<CustomMarker>& markInfo);

    bool detoryWhenPlayEnd = false;
    /// Runs when the cut-scene reaches its end or is stopped.
    std::function<void()> m_OnPlayEnd;

private:
    void OnWake() override;
    void OnDestroying() override;
    void OnMarker(const AssetRef<TimelineMarker>& marker) override;
    void OnStopped();

    bool CheckDirector() const;
    bool MustWait(const CustomMarker& marker) const;
    void SetCameraSyncEnabled(bool enabled) const;

    Ref<Director> m_Director;
    SignalToken m_StoppedToken = SignalToken::None;
    AssetRef<CustomMarker> lastMarkInfo;
    Ref<MainCameraPositionSync> cameraPositionSync;
    int32_t m_LastMarkPlayFrame = 0;
    Fifo<AssetRef<CustomMarker>> m_EventQueue;
    float startTime = 0;
    std::string lastExcuteGuideTrigger;
};

} // namespace orrin
