/*
 * Connects scene components to the audio engine: waking starts the engine or registers an object,
 * and `MakeDefault` hands over the listener's transform.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void AudioSettings::Describe(TypeBuilder<AudioSettings>& type) {
    type.Field("bankKeyPrefix", &AudioSettings::bankKeyPrefix);
}

void AudioInitializer::Describe(TypeBuilder<AudioInitializer>& type) {
    type.Field("settings", &AudioInitializer::settings);
}

void AudioInitializer::OnWake() {
    // `settings` is read here, so it has to be assigned before the component wakes.
    AudioEngine::Start(settings->bankKeyPrefix);
}

void AudioEar::MakeDefault() {
    AudioEngine::SetListener(transform());
}

void AudioEmitter::OnWake() {
    AudioEngine::RegisterObject(sceneObject());
}

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioSettings, AudioInitializer, AudioEar, AudioEmitter>();
}

} // namespace orrin::engine
