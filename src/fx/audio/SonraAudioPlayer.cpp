/*
 * Turns a component's enable, disable, show and hide moments into sound events. Each moment goes
 * through `TriggerAudio` to every cue, which decides for itself whether to play, stop or ignore
 * it.
 */
#include "fx/audio/SonraAudioPlayer.h"

#include "engine/scene/types/Describe.h"
#include "fx/audio/SonraAudioManager.h"

namespace orrin {

using Trigger = SonraAudioTrigger;

void AudioObject::Describe(TypeBuilder<AudioObject>& type) {
    type.Field("isLoop", &AudioObject::isLoop)
        .Field("trigger", &AudioObject::trigger)
        .Field("eventName", &AudioObject::eventName);
}

bool AudioObject::IsReverseTrigger(Trigger a, Trigger b) {
    // Sorting the pair makes the test work in both directions.
    const auto [first, second] = std::minmax(a, b);
    return (first == Trigger::OnEnable && second == Trigger::OnDisable) ||
           (first == Trigger::OnUIShow && second == Trigger::OnUIHide);
}

// A looping cue on `OnUIShow` plays at show and stops at hide; one that does not loop ignores the
// hide.
void AudioObject::Play(Trigger t, Ref<SceneObject> obj) const {
    if (t == trigger) {
        SonraAudioManager::Instance().PlayAudio(eventName, obj);
    } else if (isLoop && IsReverseTrigger(t, trigger)) {
        SonraAudioManager::Instance().StopAudio(eventName, obj);
    }
}

void SonraAudioPlayer::Describe(TypeBuilder<SonraAudioPlayer>& type) {
    type.Field("UILevel", &SonraAudioPlayer::UILevel).Field("audioEvents", &SonraAudioPlayer::audioEvents);
}

void SonraAudioPlayer::TriggerAudio(Trigger triggerType) const {
    // Over a copy: the first use of a bank waits for its load, during which other loads' callbacks may run.
    for (const AudioObject& cue : std::vector(audioEvents)) {
        cue.Play(triggerType, sceneObject());
    }
}

void SonraAudioPlayer::OnEnabled() {
    // The level is pushed first, so the state is set before the enable cues post.
    m_UILevelHandle = SonraAudioManager::Instance().PushUILevel(UILevel);
    TriggerAudio(Trigger::OnEnable);
}

void SonraAudioPlayer::OnDisabled() {
    // The handle is swapped for 0, so a repeated call removes nothing.
    SonraAudioManager::Instance().RemoveUILevel(std::exchange(m_UILevelHandle, 0));
    TriggerAudio(Trigger::OnDisable);
}

} // namespace orrin
