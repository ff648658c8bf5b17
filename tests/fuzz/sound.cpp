// A sound bank from a bundle, read and its sounds decoded as the audio engine loads it; or, for an input that is no
// bank, one sound file decoded on its own. Decoded sound is one or two whole channels.
#include "engine/audio/SoundBank.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_BankSignature = "OBNK";

void Decode(std::span<const uint8_t> file) {
    SoundSamples samples;
    if (Parses<FormatError>([&] { samples = SoundSamples::Decode(file); })) {
        Check(samples.channelCount == 1 || samples.channelCount == 2, "a sound is mono or stereo");
        Check(samples.sampleRate > 0, "a sound has a rate");
        Check(samples.samples.size() % static_cast<size_t>(samples.channelCount) == 0, "a sound has whole frames");
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    if (!AsText(input).starts_with(k_BankSignature)) {
        Decode(input);
        return;
    }
    SoundBank bank;
    if (Parses<FormatError>([&] { bank = SoundBank::Read(input); })) {
        for (const auto& [name, sound] : bank.sounds) {
            Decode(sound);
        }
    }
}

} // namespace orrin::fuzz
