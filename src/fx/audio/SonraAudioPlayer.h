#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/forms/IUIFormObject.h"

namespace orrin {

enum class SonraAudioTrigger : int32_t { OnEnable = 1, OnDisable, OnUIShow, OnUIHide };

/// One cue: an event that plays on its trigger, and, if it loops, stops on the reverse one.
struct AudioObject {
    static void Describe(TypeBuilder<AudioObject>& type);

    /// Enable against disable, and show against hide.
    static bool IsReverseTrigger(SonraAudioTrigger a, SonraAudioTrigger b);

    void Play(SonraAudioTrigger t, Ref<SceneObject> obj) const;

    bool isLoop = false;
    SonraAudioTrigger trigger = SonraAudioTrigger::OnEnable;
    std::string eventName;
};

/// Plays cues as it is enabled and disabled, and as its form is shown and hidden.
class SonraAudioPlayer : public Component, public IUIFormObject {
public:
    static void Describe(TypeBuilder<SonraAudioPlayer>& type);

    void TriggerAudio(SonraAudioTrigger triggerType) const;

    void OnUIShow() override { TriggerAudio(SonraAudioTrigger::OnUIShow); }
    void OnUIHide() override { TriggerAudio(SonraAudioTrigger::OnUIHide); }

    /// On the audio manager's stack of levels while this is enabled; may be empty.
    std::string UILevel;
    std::vector<AudioObject> audioEvents;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroying() override { audioEvents.clear(); }

    int32_t m_UILevelHandle = 0;
};

} // namespace orrin
