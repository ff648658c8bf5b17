/*
 * Plays a timeline as soon as its scene has loaded, and again on a button, while events put guide
 * texts into its caption. The button is added in Begin, so Play has a player to work with.
 */
#include "places/Cutscene.h"

#include "core/events/EventManager.h"
#include "fx/cutscenes/MainCameraPositionSync.h"
#include "ui/text/UICustomText.h"

namespace orrin::sample {

Cutscene::Cutscene() {
    EventManager::Instance().Subscribe(this, StaticEventID::OnGuideTimelineMarkTrigger);
    m_Stage.Add("Places/Meadow");
    m_Stage.Add("Cutscene/Arrival", [this](const auto& handler) { Begin(handler->mAsset()); });
}

Cutscene::~Cutscene() {
    // Blending out would drag the camera of the next place.
    if (m_Player) {
        m_Player->GetComponentBelow<MainCameraPositionSync>()->LeaveTime = 0;
    }
}

void Cutscene::Begin(Ref<SceneObject> scene) {
    m_Caption = scene->transform()->Find("Screen/Caption")->sceneObject();
    m_Player = scene->GetComponent<TimeLinePlayer>();
    // Holds the caption and not `this`, so the callback does not depend on the place.
    m_Player->m_OnPlayEnd = [caption = m_Caption] { caption->SetActive(false); };
    UIPlaceForm::Instance().AddAction("Cutscene_Play", [this] { Play(); });
    Play();
}

void Cutscene::Play() const {
    // A press during playback does nothing, so the camera is locked once for each run.
    if (!m_Player->isPlaying()) {
        m_Player->LockCamera();
        m_Player->Play();
    }
}

bool Cutscene::OnEvent(uint32_t, EventContextBase* context) {
    // Each guide group is named after its text.
    m_Caption->SetActive(true);
    m_Caption->GetComponentBelow<UICustomText>()->SetLocalizedText(EventContext<std::string>::From(context).arg);
    return true;
}

} // namespace orrin::sample
