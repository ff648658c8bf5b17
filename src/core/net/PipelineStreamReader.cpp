/*
 * Walks a cursor over borrowed bytes: each read slices at the cursor, steps past what it took and
 * decodes it, and strings read their own length first.
 */
#include "core/net/PipelineStreamReader.h"

#include "engine/base/strings/Text.h"

namespace orrin {

void PipelineStreamReader::Init(std::span<uint8_t> buffer, int32_t pos, int32_t length) {
    m_Buffer = buffer;
    m_nCurPos = pos;
    // This is an end position, not a count: `Init(data, 2, 10)` leaves 8 bytes to read.
    m_Length = length > 0 ? length : static_cast<int32_t>(buffer.size());
}

Bytes PipelineStreamReader::mLeftBuffer() const {
    const std::span<uint8_t> left = Slice(m_Buffer, m_nCurPos, mLeftLength());
    return {left.begin(), left.end()};
}

void PipelineStreamReader::ReadU8String(std::optional<std::string>& value) {
    uint8_t length = 0;
    ReadByte(length);
    value = TakeString(length);
}

void PipelineStreamReader::ReadU16String(std::optional<std::string>& value) {
    uint16_t length = 0;
    ReadUShort(length);
    value = TakeString(length);
}

std::span<uint8_t> PipelineStreamReader::Take(int32_t count) {
    // Slicing comes first, so a slice that throws leaves the cursor where it was.
    const std::span<uint8_t> bytes = Slice(m_Buffer, m_nCurPos, count);
    m_nCurPos += count;
    return bytes;
}

std::optional<std::string> PipelineStreamReader::TakeString(int32_t length) {
    if (length == 0) {
        return std::nullopt;
    }
    // The sender may have cut the last character in two; the way through UTF-16 mends that.
    return Text::ToUtf8(Text::ToUtf16(AsText(Take(length))));
}

} // namespace orrin
