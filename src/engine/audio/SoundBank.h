#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files/ByteStream.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {

/// One thing that an event does. It has either `play` or `stop`.
struct SoundAction {
    static void Describe(TypeBuilder<SoundAction>& type);

    /// The name of one of the bank's sounds.
    std::string play;
    /// An event whose sounds end on the object that this one is posted on.
    std::string stop;
    bool loop = false;
    float volume = 1;
    /// Two real-time parameters that each scale the volume, from 0 to 100. One that has not been set counts as 100.
    std::string bus = "AFX_Volume";
    std::string rtpc;
    /// For an event whose name ends in "_3D": the distance at which it has faded to nothing.
    float range = 50;
};

using SoundEvents = std::map<std::string, std::vector<SoundAction>>;

/// Events, and the sound files that they play. Its file is "OBNK", then pieces that each follow their 32-bit
/// little-endian length: the events as JSON, and the name and the bytes of each sound.
struct SoundBank {
    /// Throws `FormatError`, also for an action that plays a sound which is not there.
    static SoundBank Read(std::span<const uint8_t> bytes);
    Bytes Write() const;

    SoundEvents events;
    /// WAV or Ogg files.
    std::map<std::string, Bytes> sounds;
};

/// A decoded sound file, mono or stereo.
struct SoundSamples {
    /// Throws `FormatError`, also for more channels than `k_MaxSoundChannels` or frames than `k_MaxSoundFrames`,
    /// before reading them.
    static SoundSamples Decode(std::span<const uint8_t> file);

    int channelCount = 1;
    int sampleRate = 0;
    /// The channels in turn, in whole frames.
    std::vector<int16_t> samples;
    /// The samples of a last frame that the file ends inside of, which are left out.
    size_t cutSamples = 0;
    /// What the file's header says it holds, where it says.
    std::optional<uint64_t> promisedFrames;

    uint64_t frameCount() const { return samples.size() / channelCount; }
    /// What is amiss with a file that decodes all the same: it is cut short, or ends inside a frame. None when whole.
    std::optional<std::string> Damage() const;
};

} // namespace orrin::engine
