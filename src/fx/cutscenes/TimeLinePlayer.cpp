/*
 * Runs a cut-scene whose markers may pause it until the next Play call. Markers arrive through
 * OnMarker and are run at once by ExcuteMark, or join m_EventQueue when another marker has already
 * paused in the same frame. Each Play resumes the director and takes at most one marker from that
 * queue. The director is found in OnWake, so control calls before then only log an error.
 */
#include "fx/cutscenes/TimeLinePlayer.h"

#include <cmath>

#include "core/app/OrrinTime.h"
#include "core/logging/LOG.h"
#include "engine/scene/types/Describe.h"
#include "fx/cutscenes/MainCameraPositionSync.h"

namespace orrin {
namespace {

constexpr double k_SameInstant = 0.001;

} // namespace

void TimeLinePlayer::Describe(TypeBuilder<TimeLinePlayer>& type) {
    type.Field("detoryWhenPlayEnd", &TimeLinePlayer::detoryWhenPlayEnd);
}

void TimeLinePlayer::Play() {
    if (!CheckDirector()) {
        return;
    }
    // Forgets the frame of the last pause. Otherwise a Play in that same frame would have the
    // waiting marker refused by MustWait.
    m_LastMarkPlayFrame = 0;
    m_Director->Play();
    // Takes back the camera release of the last marker before the waiting one runs, since that one
    // may free the camera again.
    if (lastMarkInfo && lastMarkInfo->freeCamera) {
        LockCamera();
    }
    if (!m_EventQueue.empty()) {
        ExcuteMark(m_EventQueue.Dequeue());
    }
}

void TimeLinePlayer::Pause() {
    if (CheckDirector()) {
        m_Director->Pause();
    }
}

void TimeLinePlayer::Stop() {
    if (CheckDirector()) {
        m_Director->Stop();
    }
}

void TimeLinePlayer::SetStartTime(float _time) {
    if (CheckDirector()) {
        m_Director->SetTime(_time);
        startTime = _time;
    }
}

bool TimeLinePlayer::ExcuteMark(const AssetRef<CustomMarker>& markInfo) {
    if (MustWait(*markInfo)) {
        return false;
    }
    if (markInfo->needPause) {
        Pause();
        m_LastMarkPlayFrame = OrrinTime::frameCount;
    }
    if (markInfo->freeCamera) {
        FreeCamera();
    }
    lastMarkInfo = markInfo;
    lastExcuteGuideTrigger = markInfo->guideGroupID;
    markInfo->Excute();
    return true;
}

// A pause in frame 500 holds back further markers in frame 500 and lets those of frame 501
// through. A marker at 4.0 s still joins a last one at 4.0005 s if its guide group differs.
bool TimeLinePlayer::MustWait(const CustomMarker& marker) const {
    const bool joinsLastMarker = lastMarkInfo && marker.guideGroupID != lastExcuteGuideTrigger &&
                                 std::abs(marker.time - lastMarkInfo->time) < k_SameInstant;
    return m_LastMarkPlayFrame >= OrrinTime::frameCount && !joinsLastMarker;
}

void TimeLinePlayer::OnMarker(const AssetRef<TimelineMarker>& marker) {
    const AssetRef<CustomMarker> custom = marker.As<CustomMarker>();
    if (custom && custom->time >= startTime && !ExcuteMark(custom)) {
        m_EventQueue.Enqueue(custom);
    }
}

void TimeLinePlayer::OnWake() {
    m_Director = GetComponent<Director>();
    cameraPositionSync = GetComponentBelow<MainCameraPositionSync>();
    if (m_Director) {
        m_StoppedToken = m_Director->onStopped.Add([this] { OnStopped(); });
    }
}

void TimeLinePlayer::OnDestroying() {
    if (m_Director) {
        m_Director->onStopped.Remove(m_StoppedToken);
    }
    m_OnPlayEnd = nullptr;
    lastMarkInfo = nullptr;
    lastExcuteGuideTrigger.clear();
}

void TimeLinePlayer::OnStopped() {
    if (detoryWhenPlayEnd) {
        sceneObject()->Destroy();
    }
    // A copy, since the callback may replace itself.
    if (const std::function<void()> callback = m_OnPlayEnd) {
        callback();
    }
}

bool TimeLinePlayer::CheckDirector() const {
    if (!m_Director) {
        LOG::ERROR("TimeLinePlayer has no Director beside it, or has not woken yet.", this);
    }
    return static_cast<bool>(m_Director);
}

void TimeLinePlayer::SetCameraSyncEnabled(bool enabled) const {
    if (cameraPositionSync) {
        cameraPositionSync->SetEnabled(enabled);
    }
}

} // namespace orrin
