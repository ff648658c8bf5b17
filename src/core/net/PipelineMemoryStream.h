#pragma once

#include "core/containers/LoopByteBuffer.h"
#include "core/net/ByteOrder.h"

namespace orrin {

/// A ring of bytes between one writing and one reading thread, with the numbers of the game server's protocol. Those
/// are big-endian, but for two that the server relies on: a `float` and an `int16_t` are written little-endian.
///
/// A write that does not fit throws and writes nothing. A typed read that finds too few bytes consumes them and throws.
class PipelineMemoryStream : private LoopByteBuffer {
public:
    explicit PipelineMemoryStream(int32_t bufferSize) : LoopByteBuffer(bufferSize, true) {}
    /// `buffer` becomes the storage. The stream starts empty whatever it holds.
    explicit PipelineMemoryStream(Bytes buffer) : LoopByteBuffer(std::move(buffer), true) {}

    using LoopByteBuffer::Clear;
    using LoopByteBuffer::k_OverflowMessage;
    using LoopByteBuffer::Length;
    using LoopByteBuffer::mBuffer;
    using LoopByteBuffer::Read;
    using LoopByteBuffer::ReadByte;
    using LoopByteBuffer::Write;

    void Write(float value) { LoopByteBuffer::Write(std::bit_cast<uint32_t>(value)); }
    void Write(int32_t value) { WriteBigEndian(value); }
    void Write(uint32_t value) { WriteBigEndian(value); }
    void Write(uint16_t value) { WriteBigEndian(value); }

    float ReadFloat() { return ReadBigEndian<float>("Read Floag Length Error!"); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadUint()); }
    uint32_t ReadUint() { return ReadBigEndian<uint32_t>("Read Int Length Error!"); }
    int32_t ReadUShort() { return ReadBigEndian<uint16_t>("Read UShort Length Error!"); }

    static void Reverse(std::span<uint8_t> bytes, int32_t start, int32_t len) { ByteOrder::Reverse(bytes, start, len); }

private:
    template <class T>
    void WriteBigEndian(T value) {
        ByteOrder::BytesOf<T> bytes = ByteOrder::ToLittleEndian(value);
        std::ranges::reverse(bytes);
        Write(bytes, 0, sizeof(T));
    }

    template <class T>
    T ReadBigEndian(const char* failure) {
        ByteOrder::BytesOf<T> bytes;
        if (Read(bytes, 0, sizeof(T)) != sizeof(T)) {
            throw Error(failure);
        }
        std::ranges::reverse(bytes);
        return ByteOrder::FromLittleEndian<T>(bytes);
    }
};

} // namespace orrin
