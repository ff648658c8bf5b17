/*
 * Moves a bound transform along curves and gives it a pose between clips. PrepareClip puts one
 * handler on the bound object and passes it to the clips, whose behaviours report to it when they
 * process and when they pause. While one is reported as running, the handler's OnFrame leaves the
 * pose alone; otherwise Refresh picks a pose from the director's time.
 */
#include "fx/cutscenes/tracks/CustomCurveMoveTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orrin {
namespace {

/// Null for a clip of another kind, and for a curve without points.
const CustomCruveLine* CurveOf(const TimelineClip& clip) {
    const auto* move = dynamic_cast<const CustomCurveMoveClip*>(clip.asset.get());
    return move && !move->param.curve.totalPoints.empty() ? &move->param.curve : nullptr;
}

} // namespace

void CustomCurveMoveBehaviour::Describe(TypeBuilder<CustomCurveMoveBehaviour>& type) {
    type.Field("curve", &CustomCurveMoveBehaviour::curve);
}

void CustomCurveMoveBehaviour::OnProcess(const ClipFrame& frame) {
    if (handler) {
        handler->BehaviourPlayStart(this);
    }
    if (const Ref<Transform> moved = frame.bound.As<Transform>()) {
        // At 1.5 s of a 2 s clip the curve is applied at 0.75.
        curve.ApplyTo(*moved, static_cast<float>(frame.time / frame.duration));
    }
}

void CustomCurveMoveBehaviour::OnPause() {
    if (handler) {
        handler->Refresh();
        handler->BehaviourPlayEnd(this);
    }
}

void CustomCurveMoveTrack::PrepareClip(Ref<SceneObject> owner, const TimelineClip& clip) {
    const Ref<Component> bound = owner->GetComponent<Director>()->GetBinding(*this);
    const auto handler = bound ? bound->sceneObject()->GetOrAddComponent<CustomCrveMoveHandler>() : nullptr;
    if (handler) {
        handler->Init(this);
    }
    // Also without a binding: the clip is shared, and may still hold the handler of another cut-scene.
    if (const auto move = clip.asset.As<CustomCurveMoveClip>()) {
        move->param.handler = handler;
    }
}

void CustomCrveMoveHandler::Init(AssetRef<CustomCurveMoveTrack> track) {
    m_Track = std::move(track);
    InitMinTime();
}

void CustomCrveMoveHandler::InitMinTime() {
    // With no usable curve this stays at the maximum, so OnFrame finds no jump long enough to
    // refresh.
    m_MinClipTime = std::numeric_limits<double>::max();
    for (const TimelineClip& clip : m_Track->clips) {
        if (CurveOf(clip)) {
            m_MinClipTime = std::min(m_MinClipTime, clip.duration);
        }
    }
}

void CustomCrveMoveHandler::BehaviourPlayEnd(const CustomCurveMoveBehaviour* behaviour) {
    // A clip that pauses after another has reported itself must not clear the newer one.
    if (behaviour == m_CurrentMoveBehaviour) {
        m_CurrentMoveBehaviour = nullptr;
        Refresh();
    }
}

void CustomCrveMoveHandler::OnFrame() {
    // With a shortest clip of 0.5 s, a jump from 1 to 3 s refreshes, and so does one back. The
    // stored time changes only here, so steady play between clips adds up to a refresh too.
    if (m_PlayDirector && !m_CurrentMoveBehaviour && std::abs(m_PlayDirector->time() - m_CurTime) >= m_MinClipTime) {
        Refresh();
        m_CurTime = m_PlayDirector->time();
    }
}

void CustomCrveMoveHandler::Refresh() {
    if (!m_PlayDirector || !m_Track) {
        return;
    }
    const double time = m_PlayDirector->time();
    const TimelineClip* finished = nullptr;
    const TimelineClip* next = nullptr;
    // With clips of 1 to 2 s and 4 to 6 s, time 3 gives the end pose of the first, and time 0.5
    // its start pose.
    for (const TimelineClip& clip : m_Track->clips) {
        if (!CurveOf(clip)) {
            continue;
        }
        if (clip.Contains(time)) {
            return;
        }
        if (clip.end() < time && (!finished || clip.end() > finished->end())) {
            finished = &clip;
        } else if (clip.start > time && (!next || clip.start < next->start)) {
            next = &clip;
        }
    }
    if (finished) {
        CurveOf(*finished)->ApplyTo(*transform(), 1);
    } else if (next) {
        CurveOf(*next)->ApplyTo(*transform(), 0);
    }
}

} // namespace orrin
