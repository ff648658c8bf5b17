/*
 * Reads and writes zip archives through libzip, with failures thrown as exceptions. `ZipReader`
 * lists the entries once, then unpacks them through `EntryStream`, which shares the open archive
 * and holds each entry to its stated size. `ZipWriter` just collects sources until `Save` passes
 * them to the library, which packs them in `zip_close`. An archive dropped before that is
 * discarded, so a failed save writes no changes.
 */
#include "engine/io/Zip.h"

#include <array>
#include <mutex>

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/base/files/Files.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Owned.h"

namespace orrin::engine {
namespace {

/// An entry's stated size may be a lie, so no more than this is set aside before the data has come.
constexpr uint64_t k_MaxTrustedSize = 16 * 1024 * 1024;

/// Noon of the first day that the format knows, in its packed form.
constexpr zip_uint16_t k_FixedTime = 12 << 11;
// The month, 1, sits above the five bits of the day, also 1; the year bits count from 1980 and
// stay 0.
constexpr zip_uint16_t k_FixedDate = 1 << 5 | 1;
// The upper 16 bits hold the Unix mode, here a regular file with rw-r--r--.
constexpr zip_uint32_t k_FixedAttributes = zip_uint32_t{S_IFREG | 0644} << 16;

/// Only the record that ends the directory.
constexpr std::array<uint8_t, 22> k_EmptyArchive = {'P', 'K', 5, 6};

using Archive = Owned<zip_t, zip_discard>;

[[noreturn]] void Fail(std::string_view subject, zip_error_t* error) {
    throw FormatError(fmt::format("{}: {}", subject, zip_error_strerror(error)));
}

Archive OpenArchive(const std::string& path, int flags) {
    // Opening converts each entry's time, under a lock of the C library's that the thread sanitizer cannot see.
    static Immortal<std::mutex> mutex;
    const std::scoped_lock lock(*mutex);
    int code = 0;
    Archive archive(zip_open(path.c_str(), flags, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const Owned<zip_error_t, zip_error_fini> release(&error);
        // The library also says "no such file" of some damaged archives.
        const bool isMissing = code == ZIP_ER_NOENT && !Files::Exists(path);
        // A "no such file" for a path that does exist falls through to `Fail` and becomes a
        // `FormatError`; a file that is missing or cannot be opened is an `IoError`.
        if (isMissing || code == ZIP_ER_OPEN) {
            throw IoError("open", path, isMissing ? ENOENT : zip_error_code_system(&error));
        }
        Fail(path, &error);
    }
    return archive;
}

class EntryStream final : public ByteStream {
public:
    EntryStream(std::shared_ptr<zip_t> archive, const ZipEntry& entry, std::string_view archivePath)
        : m_Archive(std::move(archive)),
          m_File(zip_fopen_index(m_Archive.get(), entry.index, 0)),
          m_Subject(fmt::format("{}, entry \"{}\"", archivePath, entry.name)),
          m_Left(entry.size) {
        if (!m_File) {
            Fail(m_Subject, zip_get_error(m_Archive.get()));
        }
    }

    size_t Read(std::span<uint8_t> buffer) override {
        const zip_int64_t count = zip_fread(m_File.get(), buffer.data(), buffer.size());
        if (count < 0) {
            Fail(m_Subject, zip_file_get_error(m_File.get()));
        }
        // With a stated size of 100, a read of 64 leaves 36, and a next read that yields 40
        // throws. The comparison is between signed and unsigned, hence `cmp_greater`.
        if (std::cmp_greater(count, m_Left)) {
            throw FormatError(m_Subject + ": longer than its stated size");
        }
        m_Left -= count;
        return count;
    }

    void Write(std::span<const uint8_t>) override { throw InvalidOperationError(m_Subject + ": read-only"); }

private:
    // Declared before `m_File`, so that it is set when the entry is opened and let go after the
    // entry is closed. The share lets a stream outlive its `ZipReader`.
    std::shared_ptr<zip_t> m_Archive;
    Owned<zip_file_t, zip_fclose> m_File;
    std::string m_Subject;
    uint64_t m_Left;
};

/// Takes `source`, which is null when it could not be made.
bool AddEntry(zip_t* archive, const std::string& name, zip_source_t* source) {
    // Once added, the source belongs to the archive and must not be freed here, even if a call
    // below fails. If adding fails it is still ours; freeing null does nothing.
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_file_set_dostime(archive, index, k_FixedTime, k_FixedDate, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, k_FixedAttributes) == 0;
}

} // namespace

std::string ZipEntry::PathUnder(std::string_view folder) const {
    return name == "./" ? Paths::Join(folder, name) : Paths::JoinInside(folder, name);
}

ZipReader::ZipReader(const std::string& path) : m_Path(path), m_Archive(OpenArchive(path, ZIP_RDONLY)) {
    const auto count = static_cast<size_t>(zip_get_num_entries(m_Archive.get(), 0));
    m_Entries.reserve(count);
    for (size_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(m_Archive.get(), index, 0, &status) != 0) {
            Fail(path, zip_get_error(m_Archive.get()));
        }
        // Entries stay in the archive's own order, because `Find` uses the library's index as a
        // position in `m_Entries`.
        m_Entries.push_back({status.name, status.size, index});
    }
}

const ZipEntry* ZipReader::Find(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(m_Archive.get(), name.c_str(), 0);
    return index < 0 ? nullptr : &At(m_Entries, index);
}

std::unique_ptr<ByteStream> ZipReader::Open(const ZipEntry& entry) const {
    return std::make_unique<EntryStream>(m_Archive, entry, m_Path);
}

Bytes ZipReader::Read(const ZipEntry& entry) const {
    // The stream refuses to pass the stated size, so checking that is enough.
    if (entry.size > k_MaxEntryBytes) {
        throw FormatError(fmt::format("{}, entry \"{}\": {} bytes unpacked, more than the {} that are read into memory",
                                      m_Path, entry.name, entry.size, k_MaxEntryBytes));
    }
    EntryStream stream(m_Archive, entry, m_Path);
    // An entry that states 40 MiB, if the limit above allows it, passes on 16 MiB here; one that
    // states 1 MiB passes on just that.
    return stream.ReadToEnd(std::min(entry.size, k_MaxTrustedSize));
}

void ZipWriter::Add(const std::string& name, Bytes contents) {
    Insert(name, {.contents = std::move(contents)});
}

void ZipWriter::AddFile(const std::string& name, const std::string& path) {
    // Just the path is kept, so the file must still be there when `Save` runs.
    Insert(name, {.path = path});
}

void ZipWriter::Insert(const std::string& name, Source source) {
    if (!m_Sources.emplace(name, std::move(source)).second) {
        throw KeyError(fmt::format("The archive already has the entry \"{}\"", name));
    }
}

void ZipWriter::Save(const std::string& path) const {
    // The library would write no file at all.
    if (m_Sources.empty()) {
        Files::WriteBytes(path, k_EmptyArchive);
        return;
    }
    Files::CreateFolderOf(path);
    Archive archive = OpenArchive(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& [name, source] : m_Sources) {
        // The final 0 for a buffer leaves its memory with us: the library reads it in place during
        // `zip_close`, so `m_Sources` must not change before then. For a file, the zeros mean from
        // its start to its end.
        zip_source_t* data = source.path.empty()
                                 ? zip_source_buffer(archive.get(), source.contents.data(), source.contents.size(), 0)
                                 : zip_source_file(archive.get(), source.path.c_str(), 0, 0);
        if (!AddEntry(archive.get(), name, data)) {
            Fail(fmt::format("{}, entry \"{}\"", path, name), zip_get_error(archive.get()));
        }
    }
    // A failed close leaves the archive open, so its error can still be read, and `archive`
    // discards it as the exception leaves.
    if (zip_close(archive.get()) != 0) {
        Fail(path, zip_get_error(archive.get()));
    }
    // Closing has freed it.
    static_cast<void>(archive.release());
}

} // namespace orrin::engine
