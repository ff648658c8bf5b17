/*
 * Moves bytes through a ring with two counters that only grow until `Clear`; their difference is
 * what is stored, and each one modulo the size is a position. The writer waits for room, copies,
 * then advances the end; the reader copies, then advances the start. Numbers go through the same
 * `Write` and `Read` as small byte arrays, low byte first.
 */
#include "core/containers/LoopByteBuffer.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/base/Slice.h"
#include "engine/base/threads/Thread.h"

namespace orrin {
namespace {

constexpr std::chrono::milliseconds k_RoomPollInterval{5};

using NumberBytes = std::array<uint8_t, sizeof(uint32_t)>;

} // namespace

LoopByteBuffer::LoopByteBuffer(int32_t bufferSize, bool exceptionOnOutOfBufferSize)
    : m_ExceptionOnOutOfBufferSize(exceptionOnOutOfBufferSize) {
    if (bufferSize < 0) {
        throw ArgumentOutOfRangeError("The size of a ring cannot be negative.");
    }
    m_Buffer.resize(bufferSize);
}

LoopByteBuffer::LoopByteBuffer(std::vector<uint8_t> storage, bool exceptionOnOutOfBufferSize)
    : m_Buffer(std::move(storage)), m_ExceptionOnOutOfBufferSize(exceptionOnOutOfBufferSize) {}

void LoopByteBuffer::Write(std::span<const uint8_t> buffer, int32_t offset, int32_t count) {
    if (count <= 0) {
        return;
    }
    const std::span<const uint8_t> source = Slice(buffer, offset, count);
    WaitForRoom(count);
    // With 8 bytes of storage, an end of 14 and 5 bytes to write, the position is 6: 2 bytes fill
    // the tail and 3 go to the front. An empty storage never gets here, since the wait throws.
    const auto position = static_cast<int32_t>(m_EndIndex % BufferSize());
    const int32_t beforeWrap = std::min(count, BufferSize() - position);
    std::copy_n(source.begin(), beforeWrap, m_Buffer.begin() + position);
    std::copy_n(source.begin() + beforeWrap, count - beforeWrap, m_Buffer.begin());
    // The release store comes after the copies, so a reader that sees the new end also sees the
    // bytes.
    m_EndIndex.store(m_EndIndex + count, std::memory_order_release);
}

int32_t LoopByteBuffer::Read(std::span<uint8_t> buffer, int32_t offset, int32_t count) {
    count = std::min(count, Length());
    if (count <= 0) {
        return count;
    }
    const std::span<uint8_t> target = Slice(buffer, offset, count);
    const auto position = static_cast<int32_t>(m_StartIndex % BufferSize());
    const int32_t beforeWrap = std::min(count, BufferSize() - position);
    std::copy_n(m_Buffer.begin() + position, beforeWrap, target.begin());
    std::copy_n(m_Buffer.begin(), count - beforeWrap, target.begin() + beforeWrap);
    m_StartIndex.store(m_StartIndex + count, std::memory_order_release);
    return count;
}

uint32_t LoopByteBuffer::ReadUint() {
    return ReadNumber(sizeof(uint32_t), "Read Int Length Error!");
}

uint8_t LoopByteBuffer::ReadByte() {
    return static_cast<uint8_t>(ReadNumber(sizeof(uint8_t), "Read Byte Length Error!"));
}

void LoopByteBuffer::Clear() {
    m_StartIndex = 0;
    m_EndIndex = 0;
}

void LoopByteBuffer::WaitForRoom(int32_t count) const {
    while (count > BufferSize() - Length()) {
        // A block larger than the whole ring would never fit, so it throws even in waiting mode
        // instead of sleeping forever.
        if (m_ExceptionOnOutOfBufferSize || count > BufferSize()) {
            throw Error(k_OverflowMessage);
        }
        Thread::Sleep(k_RoomPollInterval);
    }
}

void LoopByteBuffer::WriteNumber(uint32_t value, int32_t byteCount) {
    NumberBytes bytes;
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(value >> (i * CHAR_BIT));
    }
    Write(bytes, 0, byteCount);
}

uint32_t LoopByteBuffer::ReadNumber(int32_t byteCount, const char* failure) {
    // Zeroed because a one-byte read fills only the lowest place, and all four are combined below.
    NumberBytes bytes{};
    if (Read(bytes, 0, byteCount) != byteCount) {
        throw Error(failure);
    }
    uint32_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        value |= uint32_t{bytes[i]} << (i * CHAR_BIT);
    }
    return value;
}

} // namespace orrin
