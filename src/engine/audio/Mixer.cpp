/*
 * Wraps OpenAL: a `Clip` owns a buffer, a `Voice` owns a source that plays one, and the `Mixer`
 * owns the device and context. The calls of clips and voices go to the current context, which the
 * mixer's constructor sets, so they must be made after it and destroyed before it.
 */
#include "engine/audio/Mixer.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alc.h>
#include <alext.h>
#include <fmt/format.h>

#include "engine/io/Owned.h"

namespace orrin::engine {
namespace {

/// The mixer's space is right-handed, and takes only finite numbers.
float3 ToMixerSpace(float3 vector) {
    // Flipping z changes the handedness: (1, 2, 3) becomes (1, 2, -3). A vector whose squared
    // length overflows is also replaced by zero.
    return std::isfinite(LengthSquared(vector)) ? float3(vector.x, vector.y, -vector.z) : float3(0);
}

} // namespace

Mixer::Clip::Clip(const SoundSamples& sound) {
    alGenBuffers(1, &m_Buffer);
    // OpenAL copies the samples, so `sound` need not outlive this call. Any channel count other
    // than 1 is taken as stereo.
    alBufferData(m_Buffer, sound.channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 static_cast<ALsizei>(std::span(sound.samples).size_bytes()), sound.sampleRate);
}

Mixer::Clip::~Clip() {
    alDeleteBuffers(1, &m_Buffer);
}

Mixer::Voice::Voice(const Clip& clip, bool loops, std::optional<float> range) {
    alGenSources(1, &m_Source);
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(clip.m_Buffer));
    alSourcei(m_Source, AL_LOOPING, loops);
    // Set explicitly both ways, because by default OpenAL Soft places mono sounds in space and
    // leaves stereo ones alone.
    alSourcei(m_Source, AL_SOURCE_SPATIALIZE_SOFT, range.has_value());
    if (range) {
        // With the linear distance model, the gain falls from full at the listener to nothing at
        // `range`: at distance 5 of a range of 10 it is halved.
        alSourcef(m_Source, AL_REFERENCE_DISTANCE, 0);
        alSourcef(m_Source, AL_MAX_DISTANCE, *range);
    }
}

Mixer::Voice::~Voice() {
    alDeleteSources(1, &m_Source);
}

void Mixer::Voice::SetGain(float gain) const {
    alSourcef(m_Source, AL_GAIN, gain);
}

void Mixer::Voice::SetPosition(float3 position) const {
    const float3 converted = ToMixerSpace(position);
    alSource3f(m_Source, AL_POSITION, converted.x, converted.y, converted.z);
}

void Mixer::Voice::Play() const {
    alSourcePlay(m_Source);
}

bool Mixer::Voice::isPlaying() const {
    // A failed query leaves this value as it is, so such a voice counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

struct Mixer::Output {
    /// Null when the device, or a context on it, cannot be had.
    static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes) {
        auto output = std::make_unique<Output>();
        // Takes the device over at once, so it is closed again if no context can be made.
        output->device.reset(device);
        output->context.reset(device ? alcCreateContext(device, attributes) : nullptr);
        return std::unique_ptr<Mixer>(output->context ? new Mixer(std::move(output)) : nullptr);
    }

    // Members are destroyed in reverse order, so the context goes before its device, as OpenAL
    // requires.
    Owned<ALCdevice, alcCloseDevice> device;
    Owned<ALCcontext, alcDestroyContext> context;
};

std::unique_ptr<Mixer> Mixer::ForDevice() {
    return Output::Open(alcOpenDevice(nullptr), nullptr);
}

std::string Mixer::DeviceDrivers() {
    // Where the library takes them from first; it reads an empty one as none.
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    return drivers && *drivers ? fmt::format("the drivers \"{}\" of ALSOFT_DRIVERS", drivers)
                               : std::string("OpenAL Soft's default drivers (ALSOFT_DRIVERS names others)");
}

std::unique_ptr<Mixer> Mixer::ForMemory() {
    // Pairs of attribute and value, ended by 0. They ask for interleaved stereo floats, which is
    // what `Mix` hands out.
    constexpr ALCint k_Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   k_SampleRate,
                                   0};
    return Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), k_Format);
}

Mixer::Mixer(std::unique_ptr<Output> output) : m_Output(std::move(output)) {
    // Must come first, since the distance model is a setting of the current context.
    alcMakeContextCurrent(m_Output->context.get());
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

Mixer::~Mixer() {
    // Runs before `m_Output` is destroyed, because a context must not be current when it is
    // destroyed.
    alcMakeContextCurrent(nullptr);
}

void Mixer::SetListener(float3 position, quaternion rotation) const {
    const float3 converted = ToMixerSpace(position);
    const float3 orientation[] = {ToMixerSpace(rotation * k_Forward), ToMixerSpace(rotation * k_Up)};
    alListener3f(AL_POSITION, converted.x, converted.y, converted.z);
    // OpenAL reads six floats in a row from here, forward and then up, so this relies on `float3`
    // being three packed floats.
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

void Mixer::Mix(std::span<float> samples) const {
    // OpenAL counts frames, not floats: 960 floats are 480 stereo frames. With an odd length, the
    // last float is not written.
    alcRenderSamplesSOFT(m_Output->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace orrin::engine
