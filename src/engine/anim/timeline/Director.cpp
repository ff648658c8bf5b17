/*
 * Runs a timeline as a series of frames. Play builds a Graph, which copies the clips and markers
 * and makes one behaviour for each clip, and the Timelines frame step then calls Evaluate, which
 * moves the time, enters and leaves clips, processes those playing and delivers the passed
 * markers. Nearly every hook may call back into the director, so the run lives in a shared Graph
 * that callers hold while they loop, and IsPlaying is asked again between hooks. Hooks are called
 * through RunGuarded.
 */
#include "engine/anim/timeline/Director.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

struct RunningClip {
    // Unvisited is apart from Paused so that the first Pause() of a clip that has never played
    // still reaches its hook.
    enum class Phase { Unvisited, Playing, Paused };

    // The phase changes before the hook runs, so a hook that pauses the director finds this clip
    // playing and pauses it in turn.
    void Play() {
        if (std::exchange(phase, Phase::Playing) != Phase::Playing) {
            RunGuarded([this] { behaviour->OnPlay(); });
        }
    }

    void Pause() {
        if (std::exchange(phase, Phase::Paused) != Phase::Paused) {
            RunGuarded([this] { behaviour->OnPause(); });
        }
    }

    bool isPlaying() const { return phase == Phase::Playing; }

    TimelineClip clip;
    Ref<Component> bound;
    std::unique_ptr<ClipBehaviour> behaviour;
    Phase phase = Phase::Unvisited;
};

double TimeOf(const AssetRef<TimelineMarker>& marker) {
    return marker->time;
}

} // namespace

/// One run. Whoever calls a hook holds a share of it, since the hook may end the run.
struct Director::Graph {
    using Markers = std::vector<AssetRef<TimelineMarker>>;

    // A marker at exactly `time` is still to come.
    void SkipMarkersBefore(double time) { nextMarker = std::ranges::lower_bound(markers, time, {}, TimeOf); }

    // Moves the cursor past the markers it returns, so that none comes twice: with markers at 1, 2
    // and 3 and the cursor at the first, time 2 returns 1 and 2 and leaves 3. The span points into
    // `markers`, which must not change during the run.
    std::span<const AssetRef<TimelineMarker>> TakeMarkersUpTo(double time) {
        const auto first = nextMarker;
        nextMarker = std::ranges::upper_bound(first, markers.cend(), time, {}, TimeOf);
        return {first, nextMarker};
    }

    std::vector<RunningClip> clips;
    Markers markers;
    Markers::const_iterator nextMarker;
    double duration = 0;
    // Until the first frame no clip has been entered, so resuming before it leaves that work to
    // Evaluate.
    bool wasEvaluated = false;
};

void Director::Binding::Describe(TypeBuilder<Binding>& type) {
    type.Field("track", &Binding::track).Field("object", &Binding::object);
}

void Director::Describe(TypeBuilder<Director>& type) {
    type.Field("timeline", &Director::timeline).Field("bindings", &Director::bindings);
}

void Director::Play() {
    if (const std::shared_ptr<Graph> graph = m_Graph) {
        if (std::exchange(m_State, State::Playing) == State::Paused && graph->wasEvaluated) {
            EnterAndLeaveClips(*graph);
        }
    } else if (timeline) {
        // The run is in place before the first hook, so a hook can already pause or stop it; the
        // local share keeps the clips alive for the rest of the loop.
        const std::shared_ptr<Graph> built = BuildGraph();
        m_Graph = built;
        m_State = State::Playing;
        for (const RunningClip& running : built->clips) {
            RunGuarded([&] { running.behaviour->OnGraphStart(); });
        }
    }
}

void Director::Pause() {
    if (m_State != State::Playing) {
        return;
    }
    m_State = State::Paused;
    const std::shared_ptr<Graph> graph = m_Graph;
    for (RunningClip& running : graph->clips) {
        // Once a hook has resumed the director, the remaining clips stay as they are.
        if (running.isPlaying() && !IsPlaying(*graph)) {
            running.Pause();
        }
    }
}

void Director::Stop() {
    if (DestroyGraph()) {
        onStopped.EmitGuarded();
    }
}

void Director::SetTime(double seconds) {
    if (!std::isfinite(seconds)) {
        throw ArgumentOutOfRangeError("A director's time must be finite.");
    }
    // Clips are not touched here; they follow at the next evaluation, or on resuming.
    m_Time = seconds;
    if (m_Graph) {
        m_Graph->SkipMarkersBefore(seconds);
    }
}

Ref<Component> Director::GetBinding(const TimelineTrack& track) const {
    // The first binding with the track's name wins.
    const auto binding = std::ranges::find(bindings, track.name(), &Binding::track);
    return binding != bindings.end() && binding->object ? track.Bind(*binding->object) : nullptr;
}

void Director::OnEnabled() {
    m_StepToken = OnFrameStep(FrameStep::Timelines).Add([this] { Evaluate(Clock::frame().deltaTime); });
}

void Director::OnDisabled() {
    OnFrameStep(FrameStep::Timelines).Remove(m_StepToken);
    DestroyGraph();
}

std::shared_ptr<Director::Graph> Director::BuildGraph() {
    const AssetRef<Timeline> source = timeline;
    auto graph = std::make_shared<Graph>();
    for (const AssetRef<TimelineTrack>& track : source->tracks) {
        for (const TimelineClip& clip : track->clips) {
            track->PrepareClip(sceneObject(), clip);
            graph->clips.push_back({clip, GetBinding(*track), clip.asset->CreateBehaviour(sceneObject())});
        }
    }
    graph->markers = source->markers;
    // Stable, so markers of equal time keep their authored order.
    std::ranges::stable_sort(graph->markers, {}, TimeOf);
    graph->SkipMarkersBefore(m_Time);
    graph->duration = source->duration();
    return graph;
}

bool Director::DestroyGraph() {
    // Detached before any hook runs, so a Stop() from inside one finds no run and does nothing.
    const std::shared_ptr<Graph> graph = std::exchange(m_Graph, nullptr);
    if (!graph) {
        return false;
    }
    m_State = State::Stopped;
    for (RunningClip& running : graph->clips) {
        if (running.isPlaying()) {
            running.Pause();
        }
    }
    // Rewinds last, so the hooks above can still read where the run ended.
    SetTime(0);
    return true;
}

void Director::Evaluate(float deltaTime) {
    if (m_State != State::Playing) {
        return;
    }
    const std::shared_ptr<Graph> graph = m_Graph;
    // The first frame takes a step of 0 and so shows the starting time itself, whatever the
    // frame's length.
    const float step = std::exchange(graph->wasEvaluated, true) ? deltaTime : 0;
    m_Time = std::min(m_Time + step, graph->duration);
    // Taken before any hook runs, so a hook that sets the time changes which markers come later,
    // not this frame's.
    const auto passed = graph->TakeMarkersUpTo(m_Time);

    EnterAndLeaveClips(*graph);
    ProcessClips(*graph, step);
    for (const AssetRef<TimelineMarker>& marker : passed) {
        // Compares the run and not the state, since a pause must not hold markers back.
        if (m_Graph == graph) {
            Notify(marker);
        }
    }
    // A hook may have paused the director or moved the time back, and then the run goes on.
    if (IsPlaying(*graph) && m_Time >= graph->duration) {
        Stop();
    }
}

// All leaving comes before any entering: when a frame steps from 1.9 to 2.1, a clip ending at 2 is
// paused before one starting at 2 plays. The time is read afresh for each clip, so a hook that
// sets it affects those after it.
void Director::EnterAndLeaveClips(Graph& graph) {
    for (RunningClip& running : graph.clips) {
        if (IsPlaying(graph) && !running.clip.Contains(m_Time)) {
            running.Pause();
        }
    }
    for (RunningClip& running : graph.clips) {
        if (IsPlaying(graph) && running.clip.Contains(m_Time)) {
            running.Play();
        }
    }
}

void Director::ProcessClips(Graph& graph, float deltaTime) {
    // A hook that sets the time does not move the rest of this frame.
    const double time = m_Time;
    for (const RunningClip& running : graph.clips) {
        // Ending the run pauses its clips, so this also stops the loop for a run that a hook has
        // ended.
        if (running.isPlaying()) {
            const ClipFrame frame{running.bound, time - running.clip.start, running.clip.duration, deltaTime};
            RunGuarded([&] { running.behaviour->OnProcess(frame); });
        }
    }
}

void Director::Notify(const AssetRef<TimelineMarker>& marker) const {
    ForEachEnabled<IMarkerReceiver>(*this,
                                    [&](IMarkerReceiver& receiver) { RunGuarded([&] { receiver.OnMarker(marker); }); });
}

} // namespace orrin::engine
