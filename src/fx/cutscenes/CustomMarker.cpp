/*
 * Describes a cut-scene marker to the type system and carries out its effects: a guide event, a
 * sound and a fade, each independent of the others and sent in that order.
 */
#include "fx/cutscenes/CustomMarker.h"

#include "core/events/EventManager.h"
#include "engine/scene/types/Describe.h"
#include "fx/audio/SonraAudioManager.h"

namespace orrin {

void CustomMarker::Describe(TypeBuilder<CustomMarker>& type) {
    type.Base<TimelineMarker>()
        .Field("description", &CustomMarker::description)
        .Field("guideGroupID", &CustomMarker::guideGroupID)
        .Field("sonraName", &CustomMarker::sonraName)
        .Field("needPause", &CustomMarker::needPause)
        .Field("freeCamera", &CustomMarker::freeCamera)
        .Field("doFade", &CustomMarker::doFade)
        .Field("fromColor", &CustomMarker::fromColor)
        .Field("toColor", &CustomMarker::toColor)
        .Field("duration", &CustomMarker::duration);
}

// Leaves `needPause` and `freeCamera` alone; they are for whoever plays the timeline.
void CustomMarker::Excute() const {
    EventManager& events = EventManager::Instance();
    if (!guideGroupID.empty()) {
        events.Dispatch(StaticEventID::OnGuideTimelineMarkTrigger, EventContext<std::string>::Create(guideGroupID));
    }
    if (!sonraName.empty()) {
        // Passes no target, so a name that ends in "_3D" makes no sound here.
        SonraAudioManager::Instance().PlayAudio(sonraName);
    }
    if (doFade) {
        events.Dispatch(StaticEventID::DoGuideTimelineFade,
                        EventContext<Color, Color, float>::Create(fromColor, toColor, duration));
    }
}

} // namespace orrin
