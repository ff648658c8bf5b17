/*
 * Checks the zip writer and reader, digests, Base64 and Ed25519 signatures against known results
 * and against input they have to refuse. The zip tests save archives into the persistent folder
 * and open them again from there, so both directions are covered. Refusal takes a different form
 * in each part: damaged archives and bad entry names throw FormatError, Base64 gives an empty
 * optional, and a signature that does not match gives false.
 */
#include <filesystem>

#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/io/Base64.h"
#include "engine/io/Digest.h"
#include "engine/io/Ed25519.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Zip.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using namespace testing;

std::string PathOf(std::string_view name) {
    return Paths::Join(Application::folders().persistent, name);
}

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Zip, TheSameEntriesGiveTheSameBytesAndReadBack) {
    const std::string large(300'000, 'x');
    Files::WriteText(PathOf("large"), large);
    ZipWriter first;
    first.AddFile("b/大.bin", PathOf("large"));
    first.Add("a", {});
    // Nothing here makes the folder "out", so Save has to.
    first.Save(PathOf("out/first.zip"));
    // A name can be added once, and the writer still knows its names after saving.
    EXPECT_THROW(first.Add("a", {}), KeyError);

    // Set between the two saves, so that a local time written into the archive would show up as a
    // difference. The second writer also gets its entries in the opposite order, and the large one
    // from memory instead of a file.
    setenv("TZ", "Asia/Tokyo", 1);
    ZipWriter second;
    second.Add("a", {});
    second.Add("b/大.bin", BytesOf(large));
    second.Save(PathOf("second.zip"));
    EXPECT_EQ(Files::ReadBytes(PathOf("out/first.zip")), Files::ReadBytes(PathOf("second.zip")));

    const ZipReader reader(PathOf("second.zip"));
    // Entries are listed by name, not in the order they were added.
    EXPECT_THAT(reader.entries(), ElementsAre(FieldsAre("a", 0, 0), FieldsAre("b/大.bin", large.size(), 1)));
    EXPECT_EQ(AsText(reader.Read(Deref(reader.Find("b/大.bin")))), large);
    EXPECT_THAT(reader.Open(reader.entries()[0])->ReadToEnd(), IsEmpty());
    EXPECT_EQ(reader.Find("c"), nullptr);

    ZipWriter().Save(PathOf("empty.zip"));
    EXPECT_THAT(ZipReader(PathOf("empty.zip")).entries(), IsEmpty());
}

TEST(Zip, NoDamagedByteYieldsWrongData) {
    const Bytes contents = BytesOf("the quick brown fox, the quick brown fox, the quick brown fox");
    ZipWriter writer;
    writer.Add("a", contents);
    writer.Save(PathOf("good.zip"));
    const Bytes good = Files::ReadBytes(PathOf("good.zip"));
    int refused = 0;
    for (size_t i = 0; i < good.size(); ++i) {
        Bytes bad = good;
        // Flips the top bit of one byte, so 0x50 becomes 0xD0. The reader must then either throw
        // or still give the exact contents; some bytes may not matter to the data, which is why
        // the count below is merely required to be above zero.
        bad[i] ^= 0x80;
        Files::WriteBytes(PathOf("bad.zip"), bad);
        try {
            const ZipReader reader(PathOf("bad.zip"));
            for (const ZipEntry& entry : reader.entries()) {
                EXPECT_EQ(reader.Read(entry), contents) << "byte " << i;
            }
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr("bad.zip"));
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    // A file that cannot be opened is told apart from one with bad contents.
    EXPECT_THROW(ZipReader(PathOf("missing.zip")), IoError);
}

TEST(Zip, AnEntryTooLargeForMemoryIsRefusedUnreadAndStillStreams) {
    // A file of zeros that takes no room on the disk, and packs into some hundreds of KiB.
    const std::string zeros = PathOf("zeros");
    Files::WriteBytes(zeros, {});
    // One byte above the limit, the smallest size that has to be refused.
    std::filesystem::resize_file(zeros, k_MaxEntryBytes + 1);
    ZipWriter writer;
    writer.AddFile("huge", zeros);
    writer.Save(PathOf("huge.zip"));
    const ZipReader reader(PathOf("huge.zip"));

    // The peak never falls during a process, so it is taken right before the read. Had Read made
    // room for the entry and filled it, the peak would have risen by far more than the 32 MiB of
    // slack.
    const size_t peak = PeakResidentBytes();
    EXPECT_THAT([&] { reader.Read(reader.entries().at(0)); },
                ThrowsMessage<FormatError>(AllOf(HasSubstr("huge.zip, entry \"huge\""),
                                                 HasSubstr(fmt::format("more than the {}", k_MaxEntryBytes)))));
    constexpr size_t k_Slack = 32 << 20;
    EXPECT_LT(PeakResidentBytes(), peak + k_Slack);

    // Open is not bound by the limit, since the caller's 1 MiB buffer is what holds the data. A
    // count of zero marks the end.
    const std::unique_ptr<ByteStream> stream = reader.Open(reader.entries().at(0));
    Bytes buffer(1 << 20);
    uint64_t size = 0;
    while (const size_t count = stream->Read(buffer)) {
        size += count;
    }
    EXPECT_EQ(size, k_MaxEntryBytes + 1);
}

TEST(Zip, ANameThatLeavesTheFolderHasNoPath) {
    // Two dots count as a step upwards only when they are a whole part of the path, so "..b" is an
    // ordinary folder name.
    EXPECT_EQ(ZipEntry{"a/..b/c"}.PathUnder("/out"), "/out/a/..b/c");
    // In turn: an absolute path, a step up, a path that climbs out after going in, a backslash,
    // which some systems take as a separator, and no name at all.
    for (const char* name : {"/etc/passwd", "../a", "a/../../b", "a\\b", ""}) {
        EXPECT_THROW(ZipEntry{name}.PathUnder("/out"), FormatError) << name;
    }
}

TEST(Digest, MatchesThePublishedValues) {
    EXPECT_EQ(Digest::Of(Digest::Kind::Md5, AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    Files::WriteText(PathOf("million"), std::string(1'000'000, 'a'));
    EXPECT_EQ(Digest::OfFile(Digest::Kind::Sha256, PathOf("million")),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Base64, RoundTripsAndRefusesOtherText) {
    // The lengths 1, 2 and 6 leave remainders of 1, 2 and 0 when divided by three, which gives
    // two, one and no padding signs.
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain));
    }
    // White space is skipped wherever it stands: "Zm9v" gives "foo" and "Yg==" gives "b".
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYg==\n"), BytesOf("foob"));
    // In turn: padding left out, too much padding, nothing but padding, data after padding, and a
    // sign outside the alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9!"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

TEST(Ed25519, OnlyTheSignedMessageUnderTheRightKeyVerifies) {
    const Ed25519::KeyPair keys = Ed25519::GenerateKeyPair();
    const Bytes signature = Ed25519::Sign(keys.privateKey, AsBytes("module"));
    EXPECT_TRUE(Ed25519::Verify(keys.publicKey, AsBytes("module"), signature));
    EXPECT_FALSE(Ed25519::Verify(keys.publicKey, AsBytes("modulf"), signature));
    EXPECT_FALSE(Ed25519::Verify(Ed25519::GenerateKeyPair().publicKey, AsBytes("module"), signature));
    // A signature of the wrong length is answered with false, not with an exception.
    EXPECT_FALSE(Ed25519::Verify(keys.publicKey, AsBytes("module"), {}));
    EXPECT_FALSE(Ed25519::Verify({}, AsBytes("module"), signature));
    // The signature's bytes do not form a private key, and Sign throws instead of answering with
    // something unusable.
    EXPECT_THROW(Ed25519::Sign(signature, {}), FormatError);
}

} // namespace
} // namespace orrin::test
