#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/io/InputLimits.h"
#include "engine/io/Owned.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin::engine {
namespace {

using ByteView = std::span<const uint8_t>;
using LengthBytes = std::array<uint8_t, sizeof(uint32_t)>;

constexpr std::string_view k_Magic = "OBNK";

ByteView Take(ByteView& bytes, size_t count) {
    if (count > bytes.size()) {
        throw FormatError("The sound bank is cut short.");
    }
    return std::exchange(bytes, bytes.subspan(count)).first(count);
}

ByteView TakePiece(ByteView& bytes) {
    LengthBytes length{};
    std::ranges::copy(Take(bytes, length.size()), length.begin());
    return Take(bytes, std::bit_cast<uint32_t>(length));
}

void WritePiece(ByteStream& stream, ByteView piece) {
    stream.Write(std::bit_cast<LengthBytes>(static_cast<uint32_t>(piece.size())));
    stream.Write(piece);
}

/// A file in memory, as the sound library reads one.
struct MemoryFile {
    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

    static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
    static sf_count_t Tell(void* file) { return Of(file).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file);
        return Of(file).position = origin + std::clamp(offset, -origin, Length(file) - origin);
    }

    static sf_count_t Read(void* buffer, sf_count_t wanted, void* file) {
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, Length(file) - Tell(file));
        std::copy_n(Of(file).bytes.begin() + Tell(file), count, static_cast<uint8_t*>(buffer));
        Of(file).position += count;
        return count;
    }

    ByteView bytes;
    sf_count_t position = 0;
};

/// The bytes of one sample, for the forms whose frame is one sample of each channel; none for a form that packs
/// several frames into a block.
std::optional<uint32_t> SampleSize(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_ULAW:
        case SF_FORMAT_ALAW:
            return 1;
        case SF_FORMAT_PCM_16:
            return 2;
        case SF_FORMAT_PCM_24:
            return 3;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
            return 4;
        case SF_FORMAT_DOUBLE:
            return 8;
        default:
            return std::nullopt;
    }
}

/// What writers that cannot seek back to the header, such as sox writing to a pipe, put in place of the length. Such a
/// file holds what it holds.
constexpr std::array<uint32_t, 2> k_UnknownLengths = {0x7FFF'F000, 0xFFFF'FFFF};

/// The frames that a WAV file's "data" chunk says it holds. The sound library reads a file cut short as one of the
/// length that it has, and says so only in its log; it keeps the size that the chunk gave.
std::optional<uint64_t> PromisedFrames(SNDFILE* sound, const SF_INFO& info) {
    const int type = info.format & SF_FORMAT_TYPEMASK;
    const std::optional<uint32_t> sampleSize = SampleSize(info.format);
    if ((type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX) || !sampleSize) {
        return std::nullopt;
    }
    SF_CHUNK_INFO data{.id = "data", .id_size = 4, .datalen = 0, .data = nullptr};
    SF_CHUNK_ITERATOR* chunk = sf_get_chunk_iterator(sound, &data);
    if (!chunk || sf_get_chunk_size(chunk, &data) != SF_ERR_NO_ERROR ||
        std::ranges::find(k_UnknownLengths, data.datalen) != k_UnknownLengths.end()) {
        return std::nullopt;
    }
    return data.datalen / (*sampleSize * info.channels);
}

} // namespace

void SoundAction::Describe(TypeBuilder<SoundAction>& type) {
    type.Field("play", &SoundAction::play)
        .Field("stop", &SoundAction::stop)
        .Field("loop", &SoundAction::loop)
        .Field("volume", &SoundAction::volume)
        .Field("bus", &SoundAction::bus)
        .Field("rtpc", &SoundAction::rtpc)
        .Field("range", &SoundAction::range);
}

SoundBank SoundBank::Read(ByteView bytes) {
    if (AsText(Take(bytes, k_Magic.size())) != k_Magic) {
        throw FormatError("This is not a sound bank.");
    }
    SoundBank bank{FromJson<SoundEvents>(AsText(TakePiece(bytes)), "sound bank").value_or(SoundEvents())};
    while (!bytes.empty()) {
        Bytes& sound = bank.sounds[std::string(AsText(TakePiece(bytes)))];
        const ByteView file = TakePiece(bytes);
        sound.assign(file.begin(), file.end());
    }
    for (const auto& [name, actions] : bank.events) {
        for (const SoundAction& action : actions) {
            if (!action.play.empty() && !bank.sounds.contains(action.play)) {
                throw FormatError("The sound bank lacks the sound " + action.play);
            }
        }
    }
    return bank;
}

Bytes SoundBank::Write() const {
    MemoryStream stream;
    stream.Write(AsBytes(k_Magic));
    WritePiece(stream, AsBytes(ToJson(events)));
    for (const auto& [name, file] : sounds) {
        WritePiece(stream, AsBytes(name));
        WritePiece(stream, file);
    }
    return stream.bytes();
}

SoundSamples SoundSamples::Decode(ByteView file) {
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    MemoryFile memory{file};
    SF_INFO info{};
    const Owned<SNDFILE, sf_close> sound(sf_open_virtual(&access, SFM_READ, &info, &memory));
    if (!sound) {
        throw FormatError(sf_strerror(nullptr));
    }
    if (info.channels < 1 || info.channels > k_MaxSoundChannels) {
        throw FormatError(fmt::format("{} channels, where a sound has 1 to {}", info.channels, k_MaxSoundChannels));
    }
    if (std::cmp_greater(info.frames, k_MaxSoundFrames)) {
        throw FormatError(
            fmt::format("{} frames, more than the {} that a sound may have", info.frames, k_MaxSoundFrames));
    }

    // The header's count may be a lie, so memory is taken only for what really comes, and only up to the limit.
    SoundSamples decoded{info.channels, info.samplerate};
    const uint64_t maxSamples = k_MaxSoundFrames * info.channels;
    std::array<float, 4096> block{};
    while (const sf_count_t count = sf_read_float(sound.get(), block.data(), block.size())) {
        if (decoded.samples.size() + static_cast<uint64_t>(count) > maxSamples) {
            throw FormatError(fmt::format("more than the {} frames that a sound may have", k_MaxSoundFrames));
        }
        std::transform(block.begin(), block.begin() + count, std::back_inserter(decoded.samples),
                       [](float sample) { return ToInt<int16_t>(sample * -float{INT16_MIN}); });
    }
    // The device refuses a buffer that ends inside a frame, and the part of a frame is too short to be heard.
    decoded.cutSamples = decoded.samples.size() % info.channels;
    decoded.samples.resize(decoded.samples.size() - decoded.cutSamples);
    decoded.promisedFrames = PromisedFrames(sound.get(), info);
    return decoded;
}

std::optional<std::string> SoundSamples::Damage() const {
    if (promisedFrames && frameCount() < *promisedFrames) {
        return fmt::format("it is cut short: it holds {} frames of the {} that its header promises", frameCount(),
                           *promisedFrames);
    }
    if (cutSamples != 0) {
        return fmt::format("it ends inside a frame, with {} samples of its last", cutSamples);
    }
    return std::nullopt;
}

} // namespace orrin::engine
