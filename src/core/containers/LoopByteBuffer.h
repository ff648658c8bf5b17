#pragma once

#include <atomic>
#include <span>
#include <vector>

#include "engine/base/Prelude.h"

namespace orrin {

/// A ring of bytes between one writing and one reading thread, without a lock. Numbers are little-endian.
class LoopByteBuffer {
public:
    static constexpr const char* k_OverflowMessage = "Data Size Out Of Buffer Size!";

    /// A write that does not fit throws, or with `false` waits for the reader to make room.
    LoopByteBuffer(int32_t bufferSize, bool exceptionOnOutOfBufferSize);
    /// Starts empty whatever `storage` holds.
    LoopByteBuffer(std::vector<uint8_t> storage, bool exceptionOnOutOfBufferSize);

    /// How many bytes are stored.
    int32_t Length() const { return static_cast<int32_t>(m_EndIndex - m_StartIndex); }
    std::span<uint8_t> mBuffer() { return m_Buffer; }

    /// Writes all or nothing. Throws when the bytes lie outside `buffer`, or are more than the whole ring holds.
    void Write(std::span<const uint8_t> buffer, int32_t offset, int32_t count);
    void Write(int32_t value) { Write(static_cast<uint32_t>(value)); }
    void Write(uint32_t value) { WriteNumber(value, sizeof(value)); }
    void Write(int16_t value) { Write(static_cast<uint16_t>(value)); }
    void Write(uint16_t value) { WriteNumber(value, sizeof(value)); }
    void Write(uint8_t value) { WriteNumber(value, sizeof(value)); }

    /// Takes at most `count` bytes and answers how many. Throws, taking none, when they would lie outside `buffer`.
    int32_t Read(std::span<uint8_t> buffer, int32_t offset, int32_t count);
    /// With too few bytes stored, these consume them and throw.
    int32_t ReadInt() { return static_cast<int32_t>(ReadUint()); }
    uint32_t ReadUint();
    uint8_t ReadByte();

    /// Only while neither side is at work.
    void Clear();

private:
    int32_t BufferSize() const { return static_cast<int32_t>(m_Buffer.size()); }
    void WaitForRoom(int32_t count) const;
    void WriteNumber(uint32_t value, int32_t byteCount);
    uint32_t ReadNumber(int32_t byteCount, const char* failure);

    std::vector<uint8_t> m_Buffer;
    /// The bytes read and written so far. Each side moves its own, after it has copied.
    std::atomic<int64_t> m_StartIndex = 0;
    std::atomic<int64_t> m_EndIndex = 0;
    bool m_ExceptionOnOutOfBufferSize;
};

} // namespace orrin
