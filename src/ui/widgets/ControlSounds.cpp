/*
 * Hands the names to the audio manager one by one; an empty span plays nothing.
 */
#include "ui/widgets/ControlSounds.h"

#include "fx/audio/SonraAudioManager.h"

namespace orrin {

void PlayControlSounds(std::span<const std::string> eventNames) {
    for (const std::string& name : eventNames) {
        if (!name.empty()) {
            SonraAudioManager::Instance().PlayAudio(name);
        }
    }
}

} // namespace orrin
