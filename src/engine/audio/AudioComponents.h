#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace orrin::engine {

class AudioSettings final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioSettings>& type);

    /// With a bank's name, this makes its asset key.
    std::string bankKeyPrefix;
};

/// Starts the audio engine when it wakes, which takes its `settings`.
class AudioInitializer final : public Component {
public:
    static void Describe(TypeBuilder<AudioInitializer>& type);

    AssetRef<AudioSettings> settings;

private:
    void OnWake() override;
};

/// The ears: the default one hears from its object's place, facing its way.
class AudioEar final : public Component {
public:
    void MakeDefault();
};

/// Registers its object with the audio engine when it wakes.
class AudioEmitter final : public Component {
private:
    void OnWake() override;
};

void RegisterAudioTypes();

} // namespace orrin::engine
