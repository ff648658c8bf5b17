// The game server's stream: cut into frames as it arrives, in receives of a size that the first byte picks, and each
// payload read as a message. The frames must be the same however the stream was split.
#include <array>
#include <climits>

#include "core/net/FrameCutter.h"
#include "core/net/PipelineStreamReader.h"
#include "engine/base/strings/Text.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr std::array<size_t, 7> k_ReceiveSizes = {1, 2, 3, 7, 64, 1000, TcpConnection::BUFFER_SIZE};

// The payloads lie end to end without their length prefixes, so a frame's start is the sum of the
// lengths before it.
struct Frames {
    std::vector<int32_t> lengths;
    Bytes payloads;
    bool endsAtZeroLength = false;
};

/// What the cutter must find: the stream read whole, a frame at a time.
Frames CutWhole(std::span<const uint8_t> stream) {
    Frames frames;
    // Strictly more than the prefix is needed: a stream that stops right after a length yields
    // nothing for it, so {0, 0} alone does not set endsAtZeroLength.
    while (stream.size() > sizeof(uint16_t)) {
        // The prefix is big-endian: bytes 1 and 2 give 1 * 256 + 2 = 258. The most it can be is
        // 65535, so int32_t holds it.
        const int32_t length = stream[0] << CHAR_BIT | stream[1];
        if (length == 0) {
            frames.endsAtZeroLength = true;
            break;
        }
        // A last frame whose payload is cut short is dropped, not reported in part.
        if (stream.size() < sizeof(uint16_t) + length) {
            break;
        }
        frames.lengths.push_back(length);
        frames.payloads.insert(frames.payloads.end(), stream.begin() + 2, stream.begin() + 2 + length);
        stream = stream.subspan(sizeof(uint16_t) + length);
    }
    return frames;
}

// Plays the part of the connection: fills the cutter's room, tells it how many bytes came, and
// gathers what each cut completes. A frame may need several rounds, as with receives of 1 byte,
// which split even the length prefix.
Frames CutInReceives(std::span<const uint8_t> stream, size_t receiveSize) {
    FrameCutter cutter;
    Frames frames;
    while (!stream.empty() && !frames.endsAtZeroLength) {
        // The stream shrinks by this count, so the loop advances only while the cutter has room.
        const size_t count = std::min({receiveSize, stream.size(), cutter.room().size()});
        std::copy_n(stream.begin(), count, cutter.room().begin());
        stream = stream.subspan(count);
        const FrameCutter::Run run = cutter.Cut(count);
        for (const TcpConnection::SNetInfo& event : run.events) {
            frames.lengths.push_back(event.dataSize);
        }
        frames.payloads.insert(frames.payloads.end(), run.payloads.begin(), run.payloads.end());
        frames.endsAtZeroLength = run.endsAtZeroLength;
    }
    return frames;
}

void CheckText(const std::optional<std::string>& text) {
    // Bytes that are not valid UTF-8 would not survive the trip through UTF-16 unchanged.
    Check(!text || Text::ToUtf8(Text::ToUtf16(*text)) == *text, "a text read from a message is valid UTF-8");
}

/// Reads what the payload's own bytes ask for, one kind of value after another, until it runs out.
void ReadMessage(std::span<uint8_t> payload) {
    PipelineStreamReader reader;
    reader.Init(payload);
    // A read past the payload's end throws, which ends this message quietly. A failed Check aborts
    // instead, so it is not swallowed here.
    Parses<ArgumentOutOfRangeError>([&] {
        while (reader.mLeftLength() > 0) {
            uint8_t kind = 0;
            reader.ReadByte(kind);
            std::optional<std::string> text;
            int64_t integer = 0;
            double real = 0;
            quaternion rotation{};
            // The byte just read picks the next value: 8 % 6 = 2 reads a long. Kinds without text
            // leave `text` empty, which CheckText accepts.
            switch (kind % 6) {
                case 0:
                    reader.ReadU8String(text);
                    break;
                case 1:
                    reader.ReadU16String(text);
                    break;
                case 2:
                    reader.ReadLong(integer);
                    break;
                case 3:
                    reader.ReadDouble(real);
                    break;
                case 4:
                    reader.ReadQuaternion(rotation);
                    break;
                default:
                    reader.mLeftBuffer();
                    break;
            }
            CheckText(text);
            Check(reader.mCurPos() <= std::ssize(payload), "the reader stays inside its payload");
        }
    });
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    if (input.empty()) {
        return;
    }
    const std::span<const uint8_t> stream = input.subspan(1);
    // A first byte of 10 picks 10 % 7 = 3, receives of 7 bytes. Not const, since ReadMessage takes
    // mutable bytes.
    Frames frames = CutInReceives(stream, k_ReceiveSizes[input[0] % k_ReceiveSizes.size()]);
    const Frames whole = CutWhole(stream);
    Check(frames.lengths == whole.lengths && frames.payloads == whole.payloads,
          "the frames do not depend on the receives");
    Check(frames.endsAtZeroLength == whole.endsAtZeroLength, "a length of 0 ends the stream however it is received");
    size_t start = 0;
    for (const int32_t length : frames.lengths) {
        ReadMessage(std::span(frames.payloads).subspan(start, static_cast<size_t>(length)));
        start += static_cast<size_t>(length);
    }
}

} // namespace orrin::fuzz
