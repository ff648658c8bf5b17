#pragma once

#include <optional>
#include <string>

#include "core/net/ByteOrder.h"
#include "engine/math/Quaternion.h"

namespace orrin {

/// Decodes a payload from the game server: integers big-endian, floats little-endian.
///
///     reader.Init(data, 0, count);
///     reader.ReadUShort(messageId);
///
/// It borrows the bytes, and leaves those of each integer reversed, so a payload can be read only once. A read throws
/// at the end of the array, not at the `length` given to `Init`: compare with `mLeftLength` for that.
class PipelineStreamReader {
public:
    /// `length` is the position where the payload ends; 0 means the end of the array.
    void Init(std::span<uint8_t> buffer, int32_t pos = 0, int32_t length = 0);

    std::span<uint8_t> mBuffer() const { return m_Buffer; }
    int32_t mCurPos() const { return m_nCurPos; }
    int32_t mLeftLength() const { return m_Length - m_nCurPos; }
    /// A copy.
    Bytes mLeftBuffer() const;

    void ReadByte(uint8_t& value) { ReadBigEndian(value); }
    void ReasSbyte(int8_t& value) { ReadBigEndian(value); }
    void ReadShort(int16_t& value) { ReadBigEndian(value); }
    void ReadUShort(uint16_t& value) { ReadBigEndian(value); }
    void ReadInt(int32_t& value) { ReadBigEndian(value); }
    void ReadUInt(uint32_t& value) { ReadBigEndian(value); }
    void ReadLong(int64_t& value) { ReadBigEndian(value); }
    void ReadULong(uint64_t& value) { ReadBigEndian(value); }
    void ReadBool(bool& value) { value = Take(1)[0] != 0; }

    void ReadFloat(float& value) { ReadLittleEndian(value); }
    void ReadDouble(double& value) { ReadLittleEndian(value); }
    void ReadVector2(float2& value) { ReadLittleEndian(value); }
    void ReadVector3(float3& value) { ReadLittleEndian(value); }
    void ReadFloat3(float3& value) { ReadLittleEndian(value); }
    void ReadVector4(float4& value) { ReadLittleEndian(value); }
    void ReadQuaternion(quaternion& value) { ReadLittleEndian(value); }

    /// UTF-8 behind a length of one or two bytes. A length of 0 gives nothing; what is malformed becomes U+FFFD.
    void ReadU8String(std::optional<std::string>& value);
    void ReadU16String(std::optional<std::string>& value);

    static void Reverse(std::span<uint8_t> bytes, int32_t start, int32_t len) { ByteOrder::Reverse(bytes, start, len); }

private:
    std::span<uint8_t> Take(int32_t count);
    std::optional<std::string> TakeString(int32_t length);

    template <class T>
    void ReadLittleEndian(T& value) {
        value = ByteOrder::FromLittleEndian<T>(Take(sizeof(T)).template first<sizeof(T)>());
    }

    template <class T>
    void ReadBigEndian(T& value) {
        Reverse(m_Buffer, m_nCurPos, sizeof(T));
        ReadLittleEndian(value);
    }

    std::span<uint8_t> m_Buffer;
    int32_t m_nCurPos = 0;
    int32_t m_Length = 0;
};

} // namespace orrin
