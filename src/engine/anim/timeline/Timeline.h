#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timeline/ClipBehaviour.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {

/// The authored part of a clip, shared by every director that plays it. Most kinds derive from `ClipOf`.
class ClipAsset : public Asset {
public:
    /// Called once for each run; `owner` is the director's object.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(Ref<SceneObject> owner) = 0;
};

/// A clip's place on its track, in seconds.
struct TimelineClip {
    static void Describe(TypeBuilder<TimelineClip>& type);

    double end() const { return start + duration; }
    bool Contains(double time) const { return start <= time && time <= end(); }

    double start = 0;
    double duration = 0;
    AssetRef<ClipAsset> asset;
};

/// A row of clips. A director binds it by its name.
class TimelineTrack : public Asset {
public:
    static void Describe(TypeBuilder<TimelineTrack>& type);

    /// The component of a bound object that this kind of track drives.
    virtual Ref<Component> Bind(const SceneObject& /*object*/) const { return nullptr; }
    /// Called for each clip at the start of a run, just before the clip's asset makes its behaviour.
    virtual void PrepareClip(Ref<SceneObject> /*owner*/, const TimelineClip& /*clip*/) {}

    std::vector<TimelineClip> clips;

private:
    void OnLoaded() override;
};

/// A track that drives a `T`.
template <class T>
class TrackOf : public TimelineTrack {
public:
    Ref<Component> Bind(const SceneObject& object) const final { return object.GetComponent<T>(); }
};

/// A moment that the director reports to the `IMarkerReceiver`s on its object.
class TimelineMarker : public Asset {
public:
    static void Describe(TypeBuilder<TimelineMarker>& type);

    double time = 0;
};

/// Tracks of clips and markers, for a `Director` to play. The kinds are registered types:
///
///     {
///       "$type": "Timeline",
///       "tracks": [ { "$type": "DoorTrack", "name": "Gate", "clips": [
///           { "start": 1, "duration": 2, "asset": { "$type": "DoorClip", "param": { "angle": 90 } } } ] } ],
///       "markers": [ { "$type": "BellMarker", "time": 3 } ]
///     }
class Timeline final : public Asset {
public:
    static void Describe(TypeBuilder<Timeline>& type);

    /// Up to the last clip's end or the last marker, and at least `minDuration`.
    double duration() const;

    std::vector<AssetRef<TimelineTrack>> tracks;
    std::vector<AssetRef<TimelineMarker>> markers;
    double minDuration = 0;

private:
    void OnLoaded() override;
};

} // namespace orrin::engine
