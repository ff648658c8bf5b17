/*
 * Appends each value at a write position in storage that only grows; numbers, vectors and strings
 * all end up in `WriteBuffer`.
 */
#include "core/net/PipelineStreamWriter.h"

#include <limits>

namespace orrin {

static_assert(sizeof(float3) == 3 * sizeof(float) && sizeof(quaternion) == 4 * sizeof(float),
              "Vectors go on the wire as they lie in memory");

template <class Length>
void PipelineStreamWriter::WriteString(std::string_view text) {
    // Cut before the length is written, so that the two agree: 300 bytes behind a one-byte length
    // go out as 255 and 255 bytes.
    text = text.substr(0, std::numeric_limits<Length>::max());
    Write(static_cast<Length>(text.size()));
    WriteBuffer(AsBytes(text));
}

void PipelineStreamWriter::WriteU8String(std::string_view text) {
    WriteString<uint8_t>(text);
}

void PipelineStreamWriter::WriteU16String(std::string_view text) {
    WriteString<uint16_t>(text);
}

void PipelineStreamWriter::WriteBuffer(std::span<const uint8_t> bytes) {
    // `bytes` may lie in the storage, so an outgrown one is kept until they have been copied.
    Bytes outgrown;
    // At least doubling keeps regrowth rare: with 100 bytes of storage, 20 more at position 90 end
    // at 110, and the new size is 200.
    if (const size_t end = m_Position + bytes.size(); end > m_Stream.size()) {
        outgrown = std::exchange(m_Stream, Bytes(std::max(end, 2 * m_Stream.size())));
        std::copy(outgrown.begin(), outgrown.end(), m_Stream.begin());
    }
    std::copy(bytes.begin(), bytes.end(), m_Stream.begin() + m_Position);
    m_Position += std::ssize(bytes);
}

} // namespace orrin
