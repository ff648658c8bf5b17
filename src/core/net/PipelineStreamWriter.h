#pragma once

#include "core/net/ByteOrder.h"
#include "engine/math/Quaternion.h"

namespace orrin {

/// Encodes a message for the game server, all of it little-endian. It grows as needed and keeps its storage.
///
///     writer.Clear();
///     writer.WriteUShort(messageId);
///     connection.Send(writer.mBuffer(), static_cast<uint16_t>(writer.mSize()));
class PipelineStreamWriter {
public:
    /// The whole storage, valid until the next write; the message is its first `mSize` bytes.
    std::span<uint8_t> mBuffer() { return m_Stream; }
    int64_t mSize() const { return m_Position; }
    void Clear() { m_Position = 0; }

    void WriteByte(uint8_t value) { Write(value); }
    void WriteSbyte(int8_t value) { Write(value); }
    void WriteShort(int16_t value) { Write(value); }
    void WriteUShort(uint16_t value) { Write(value); }
    void WriteInt(int32_t value) { Write(value); }
    void WriteUInt(uint32_t value) { Write(value); }
    void WriteLong(int64_t value) { Write(value); }
    void WriteULong(uint64_t value) { Write(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteFloat(float value) { Write(value); }
    void WriteDouble(double value) { Write(value); }
    void WriteVector2(float2 value) { Write(value); }
    void WriteVector3(float3 value) { Write(value); }
    void WriteVector4(float4 value) { Write(value); }
    void WriteQuaternion(quaternion value) { Write(value); }

    /// Behind a length of one or two bytes. A longer text is cut, even inside a character.
    void WriteU8String(std::string_view text);
    void WriteU16String(std::string_view text);

    void WriteBuffer(std::span<const uint8_t> bytes);
    /// Throws when `bytes` has fewer.
    void WriteBuffer(std::span<const uint8_t> bytes, int32_t nLength) { WriteBuffer(Slice(bytes, 0, nLength)); }

private:
    template <class T>
    void Write(T value) {
        WriteBuffer(ByteOrder::ToLittleEndian(value));
    }

    template <class Length>
    void WriteString(std::string_view text);

    Bytes m_Stream;
    int64_t m_Position = 0;
};

} // namespace orrin
