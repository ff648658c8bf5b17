// A bundle from the content server: opened, each entry found by its name and read whole as a load does, and read
// again as a stream as an unpack does. Both must give the same bytes, no more than the entry states.
#include "engine/io/Zip.h"

#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

Bytes ReadStreamed(const ZipReader& archive, const ZipEntry& entry) {
    const std::unique_ptr<ByteStream> stream = archive.Open(entry);
    Bytes bytes;
    std::array<uint8_t, 4096> buffer;
    while (const size_t count = stream->Read(buffer)) {
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return bytes;
}

void ReadEntry(const ZipReader& archive, const ZipEntry& entry) {
    const ZipEntry* found = archive.Find(entry.name);
    Check(found && found->name == entry.name, "an entry is found by its name");
    const Bytes whole = archive.Read(*found);
    Check(whole.size() <= found->size, "an entry is no longer than it states");
    Check(ReadStreamed(archive, *found) == whole, "an entry streams as it reads whole");
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    const std::string path = WriteInput(input, "bundle.zip");
    Parses<FormatError>([&] {
        const ZipReader archive(path);
        for (const ZipEntry& entry : archive.entries()) {
            Parses<FormatError>([&] { ReadEntry(archive, entry); });
        }
    });
}

} // namespace orrin::fuzz
