#pragma once

#include "core/events/IEventSink.h"
#include "forms/UIPlaceForm.h"
#include "fx/cutscenes/TimeLinePlayer.h"
#include "places/Stage.h"

namespace orrin::sample {

/// A guide cut-scene. What happens is in "Cutscene/ArrivalTimeline"; this only plays it and shows its guide steps.
class Cutscene final : public Place, public IEventSink {
public:
    Cutscene();
    ~Cutscene() override;

private:
    bool OnEvent(uint32_t eventId, EventContextBase* context) override;

    void Begin(Ref<SceneObject> scene);
    void Play() const;

    Stage m_Stage{{0, 26, -29}, {0, 0, 3.5f}};
    Ref<TimeLinePlayer> m_Player;
    Ref<SceneObject> m_Caption;
};

} // namespace orrin::sample
