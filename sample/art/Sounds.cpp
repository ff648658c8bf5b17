#include "art/Art.h"
#include "core/net/PipelineStreamWriter.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/math/Noise.h"
#include "engine/math/Scalar.h"

namespace orrin::sample::art {
namespace {

constexpr uint32_t k_SampleRate = 22050;

/// Mono, 16 bits. `wave` gives the level at a time, from -1 to 1.
void WriteWave(const std::string& path, float seconds, float (*wave)(float time)) {
    const auto count = ToInt<uint32_t>(seconds * k_SampleRate);
    PipelineStreamWriter file;
    file.WriteBuffer(AsBytes("RIFF"));
    file.WriteUInt(36 + 2 * count);
    file.WriteBuffer(AsBytes("WAVEfmt "));
    for (const uint32_t field : {16u, 0x0001'0001u, k_SampleRate, 2 * k_SampleRate, 0x0010'0002u}) {
        file.WriteUInt(field);
    }
    file.WriteBuffer(AsBytes("data"));
    file.WriteUInt(2 * count);
    for (uint32_t i = 0; i < count; ++i) {
        file.WriteShort(ToInt<int16_t>(wave(static_cast<float>(i) / k_SampleRate) * INT16_MAX));
    }
    Files::WriteBytes(path, file.mBuffer().first(file.mSize()));
}

/// A plucked note, `time` seconds after it was struck.
float Pluck(float frequency, float decay, float time) {
    const float phase = 2 * k_Pi * frequency * time;
    return (std::sin(phase) + 0.3f * std::sin(2 * phase)) * std::exp(-decay * time) * Min(time * 400, 1.0f) * 0.3f;
}

constexpr float k_Beat = 0.5f;
/// In semitones above the C below the middle one.
constexpr int k_Tune[] = {0, 7, 12, 16, -3, 4, 12, 16, -7, 5, 9, 12, -5, 7, 11, 14};
constexpr int k_NoteCount = static_cast<int>(std::size(k_Tune));

/// Its last notes ring on into its first, so that it loops.
float Theme(float time) {
    float level = 0;
    for (int note = 0; note < k_NoteCount; ++note) {
        const float frequency = 130.81f * std::exp2(static_cast<float>(k_Tune[note]) / 12);
        level += Pluck(frequency, 1.8f, Repeat(time - static_cast<float>(note) * k_Beat, k_NoteCount * k_Beat));
    }
    return level * 0.6f;
}

float Hiss(float time) {
    return PerlinNoise(time * 900, 0.5f) + 0.5f * PerlinNoise(time * 2700, 7.5f) - 0.75f;
}

} // namespace

void ComposeSounds(const std::string& assets) {
    WriteWave(assets + "/Sounds/Click.wav", 0.1f, [](float time) { return Pluck(880, 60, time); });
    WriteWave(assets + "/Sounds/Page.wav", 0.15f, [](float time) { return Pluck(520, 40, time); });
    WriteWave(assets + "/Sounds/Hit.wav", 0.3f,
              [](float time) { return Pluck(90, 20, time) + Hiss(time) * std::exp(-25 * time); });
    WriteWave(assets + "/Sounds/Theme.wav", k_NoteCount * k_Beat, Theme);
    WriteWave(assets + "/Sounds/Waves.wav", 4,
              [](float time) { return Hiss(time) * (0.4f - 0.25f * std::cos(time * k_Pi / 2)); });

    // The downloadable pack only has to be worth a progress bar.
    WriteWave(assets + "/Extras/Theme.bytes", 4 * k_NoteCount * k_Beat, Theme);
}

} // namespace orrin::sample::art
