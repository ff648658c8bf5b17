/*
 * Pins the byte layout of the network stream classes with literal byte arrays. The ring, the
 * writer and the reader do not share one byte order, so what one writes is not in general readable
 * by another, and a change of order shows up here as a changed array or number.
 */
#include <gmock/gmock.h>

#include "core/net/PipelineMemoryStream.h"
#include "core/net/PipelineStreamReader.h"
#include "core/net/PipelineStreamWriter.h"

namespace orrin::test {
namespace {

using namespace testing;

Bytes Written(PipelineStreamWriter& writer) {
    return {writer.mBuffer().begin(), writer.mBuffer().begin() + writer.mSize()};
}

TEST(PipelineMemoryStream, MixesByteOrdersAsTheServerExpects) {
    PipelineMemoryStream ring(Bytes(16, 9));
    ring.Write(1.0f);
    ring.Write(int32_t{0x01020304});
    ring.Write(int16_t{0x0506});
    ring.Write(uint16_t{0x8708});
    ring.Write(uint32_t{0x3f800000});
    EXPECT_THAT(Bytes(ring.mBuffer().begin(), ring.mBuffer().end()),
                ElementsAre(0, 0, 0x80, 0x3f, 1, 2, 3, 4, 6, 5, 0x87, 8, 0x3f, 0x80, 0, 0));
    EXPECT_THAT([&] { ring.Write(uint8_t{1}); }, ThrowsMessage<Error>("Data Size Out Of Buffer Size!"));

    // Integers are read high byte first, whatever order they were written in: the float's 0, 0,
    // 0x80, 0x3f gives 0x0000803f, and the int16_t 0x0506, stored low byte first, comes back as
    // 0x0605.
    EXPECT_EQ(ring.ReadUint(), 0x0000803fu);
    EXPECT_EQ(ring.ReadInt(), 0x01020304);
    EXPECT_EQ(ring.ReadUShort(), 0x0605);
    EXPECT_EQ(ring.ReadUShort(), 0x8708);
    EXPECT_EQ(ring.ReadFloat(), 1.0f);
    // Only two bytes are there for a read of four. The failed read still uses them up, so the
    // length ends at 0.
    ring.Write(uint16_t{1});
    EXPECT_THAT([&] { ring.ReadFloat(); }, ThrowsMessage<Error>("Read Floag Length Error!"));
    EXPECT_EQ(ring.Length(), 0);
}

TEST(PipelineStreamWriter, WritesLittleEndianAndCutsLongTexts) {
    PipelineStreamWriter writer;
    writer.WriteInt(1);
    writer.WriteU16String("hi");
    writer.WriteBool(true);
    writer.WriteVector2({1, -2});
    EXPECT_THAT(Written(writer), ElementsAre(1, 0, 0, 0, 2, 0, 'h', 'i', 1, 0, 0, 0x80, 0x3f, 0, 0, 0, 0xc0));
    EXPECT_THROW(writer.WriteBuffer(Bytes(2), 3), ArgumentOutOfRangeError);

    writer.Clear();
    // 254 letters and a character of three bytes make 257, but the length prefix is one byte, so
    // the text is cut to 255. The single byte left of the character reads back as U+FFFD.
    writer.WriteU8String(std::string(254, 'a') + "世");
    EXPECT_EQ(writer.mSize(), 256);
    writer.WriteBuffer(writer.mBuffer(), 256);
    PipelineStreamReader reader;
    reader.Init(writer.mBuffer(), 256);
    std::optional<std::string> text;
    reader.ReadU8String(text);
    EXPECT_EQ(text, std::string(254, 'a') + "\uFFFD");
}

TEST(PipelineStreamReader, ReversesIntegersInPlaceAndStopsOnlyAtTheArraysEnd) {
    Bytes bytes{9, 0xff, 0xfe, 0, 0, 0x80, 0x3f, 0, 2, 'h', 'i', 0, 1, 2, 3};
    PipelineStreamReader reader;
    reader.Init(bytes, 12);
    EXPECT_THAT(reader.mLeftBuffer(), ElementsAre(1, 2, 3));

    reader.Init(bytes, 1, 3);
    int16_t number = 0;
    // The bytes 0xff, 0xfe are swapped inside the caller's array and give 0xfffe, or -2. The float
    // and the text after them lie past the given end of 3, yet can be read because the array goes
    // on.
    reader.ReadShort(number);
    EXPECT_EQ(number, -2);
    EXPECT_EQ(bytes[1], 0xfe);
    EXPECT_EQ(reader.mLeftLength(), 0);
    float real = 0;
    reader.ReadFloat(real);
    EXPECT_EQ(real, 1.0f);
    std::optional<std::string> text;
    reader.ReadU16String(text);
    EXPECT_EQ(text, "hi");
    reader.ReadU8String(text);
    EXPECT_EQ(text, std::nullopt);

    int32_t tooLong = 0;
    // Three bytes remain and four are needed; the failure must leave both the position and the
    // bytes as they were.
    EXPECT_THROW(reader.ReadInt(tooLong), ArgumentOutOfRangeError);
    EXPECT_THROW(PipelineStreamReader::Reverse(bytes, -1, 2), ArgumentOutOfRangeError);
    EXPECT_EQ(reader.mCurPos(), 12);
    EXPECT_EQ(bytes.back(), 3);
}

} // namespace
} // namespace orrin::test
