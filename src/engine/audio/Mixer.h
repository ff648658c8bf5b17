#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/math/Quaternion.h"

namespace orrin::engine {

/// Mixes sounds for a sound device, or into memory. There is at most one at a time, and it outlives its clips and
/// voices. Main thread only.
class Mixer : NonCopyable {
public:
    static constexpr int k_SampleRate = 48000;

    /// A sound that is ready to play. It outlives the voices that play it.
    class Clip : NonCopyable {
    public:
        explicit Clip(const SoundSamples& sound);
        ~Clip();

    private:
        friend class Mixer;

        uint32_t m_Buffer = 0;
    };

    /// One playing of a clip, which ends with this object at the latest.
    class Voice : NonCopyable {
    public:
        /// With a `range` it comes from its position, and fades to nothing at that distance; else from all sides.
        Voice(const Clip& clip, bool loops, std::optional<float> range);
        ~Voice();

        void SetGain(float gain) const;
        void SetPosition(float3 position) const;
        void Play() const;
        bool isPlaying() const;

    private:
        uint32_t m_Source = 0;
    };

    /// Null when there is no sound device.
    static std::unique_ptr<Mixer> ForDevice();
    /// The drivers that `ForDevice` tries, in words that follow "with": those of ALSOFT_DRIVERS, or the default ones.
    static std::string DeviceDrivers();
    static std::unique_ptr<Mixer> ForMemory();
    ~Mixer();

    void SetListener(float3 position, quaternion rotation) const;

    /// For one that mixes into memory: the next samples, left and right in turn.
    void Mix(std::span<float> samples) const;

private:
    struct Output;

    explicit Mixer(std::unique_ptr<Output> output);

    std::unique_ptr<Output> m_Output;
};

} // namespace orrin::engine
