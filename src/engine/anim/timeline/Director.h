#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timeline/Timeline.h"
#include "engine/base/Signal.h"

namespace orrin::engine {

/// For components beside a `Director`.
class IMarkerReceiver {
public:
    virtual void OnMarker(const AssetRef<TimelineMarker>& marker) = 0;

protected:
    ~IMarkerReceiver() = default;
};

/// Plays a timeline on scaled time, and says which objects its tracks drive:
///
///     { "$type": "Director", "timeline": "Guide/Arrival", "bindings": [ { "track": "Gate", "object": "Wall/Gate" } ] }
///
/// A frame runs the clips, then delivers the markers it has passed, in time order. A pause holds none of those back;
/// the end of the run does. Hooks, receivers and listeners may call anything here, and destroy the object.
/// Disabling or destroying a director abandons its run: the clips are paused, but `onStopped` is not raised.
class Director final : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    struct Binding {
        static void Describe(TypeBuilder<Binding>& type);

        std::string track;
        Ref<SceneObject> object;
    };

    static void Describe(TypeBuilder<Director>& type);

    /// Resumes, or begins a run whose first frame shows `time()`. Does nothing without a timeline.
    void Play();
    void Pause();
    /// Ends the run and rewinds, as reaching the end does.
    void Stop();

    State state() const { return m_State; }

    double time() const { return m_Time; }
    /// Skips the markers before `seconds`; those from there on are to come. Throws unless it is finite.
    void SetTime(double seconds);

    /// Empty when the track has no binding, or its object lacks what the track drives.
    Ref<Component> GetBinding(const TimelineTrack& track) const;

    /// Both are read when a run begins.
    AssetRef<Timeline> timeline;
    std::vector<Binding> bindings;

    Signal<> onStopped;

private:
    struct Graph;

    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<Graph> BuildGraph();
    /// Answers whether there was a run.
    bool DestroyGraph();
    bool IsPlaying(const Graph& graph) const { return m_Graph.get() == &graph && m_State == State::Playing; }

    void Evaluate(float deltaTime);
    void EnterAndLeaveClips(Graph& graph);
    void ProcessClips(Graph& graph, float deltaTime);
    void Notify(const AssetRef<TimelineMarker>& marker) const;

    std::shared_ptr<Graph> m_Graph;
    State m_State = State::Stopped;
    double m_Time = 0;
    SignalToken m_StepToken = SignalToken::None;
};

} // namespace orrin::engine
