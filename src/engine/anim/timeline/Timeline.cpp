/*
 * Registers the authored fields of timelines and checks them on loading, so that the code which
 * plays them can follow tracks, markers and clip assets without null checks.
 */
#include "engine/anim/timeline/Timeline.h"

#include <algorithm>

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("asset", &TimelineClip::asset);
}

void TimelineTrack::Describe(TypeBuilder<TimelineTrack>& type) {
    type.Property("name", &TimelineTrack::name, &TimelineTrack::SetName).Field("clips", &TimelineTrack::clips);
}

void TimelineTrack::OnLoaded() {
    for (const TimelineClip& clip : clips) {
        // Written as a negation so that a NaN duration is refused too.
        if (!clip.asset || !(clip.duration > 0)) {
            throw FormatError("a clip needs an asset and a duration above 0");
        }
    }
}

void TimelineMarker::Describe(TypeBuilder<TimelineMarker>& type) {
    type.Field("time", &TimelineMarker::time);
}

void Timeline::Describe(TypeBuilder<Timeline>& type) {
    type.Field("tracks", &Timeline::tracks)
        .Field("markers", &Timeline::markers)
        .Field("minDuration", &Timeline::minDuration);
}

// Computed anew on each call. A clip at 1 lasting 2 and a marker at 2.5 give 3, or 5 if
// `minDuration` is 5. A negative minimum counts as 0, and a timeline with nothing in it lasts 0,
// which ends its run at the first frame.
double Timeline::duration() const {
    double last = std::max(minDuration, 0.0);
    for (const AssetRef<TimelineTrack>& track : tracks) {
        for (const TimelineClip& clip : track->clips) {
            last = std::max(last, clip.end());
        }
    }
    for (const AssetRef<TimelineMarker>& marker : markers) {
        last = std::max(last, marker->time);
    }
    return last;
}

void Timeline::OnLoaded() {
    if (std::ranges::any_of(tracks, std::logical_not()) || std::ranges::any_of(markers, std::logical_not())) {
        throw FormatError("a track or a marker is null");
    }
}

} // namespace orrin::engine
