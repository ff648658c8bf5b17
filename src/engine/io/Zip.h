#pragma once

#include <map>
#include <memory>

#include "engine/base/files/ByteStream.h"

struct zip;

namespace orrin::engine {

struct ZipEntry {
    /// As the archive has it, and so not to be trusted: see `PathUnder`.
    std::string name;
    /// Unpacked.
    uint64_t size = 0;
    size_t index = 0;

    bool isFolder() const { return name.ends_with('/'); }

    /// Where the entry unpacks to. Throws `FormatError` for a name that is absolute or has a ".." or a backslash.
    std::string PathUnder(std::string_view folder) const;
};

/// An open archive. A missing file throws `IoError` and any damage `FormatError`, both with the archive's name. One
/// thread at a time, its streams included.
class ZipReader : NonCopyable {
public:
    explicit ZipReader(const std::string& path);

    /// In archive order. A link is an entry like any other, whose data is its target.
    const std::vector<ZipEntry>& entries() const { return m_Entries; }
    /// Null when there is none.
    const ZipEntry* Find(const std::string& name) const;

    /// A wrong checksum throws from the read that reaches the end, so read until the answer is 0.
    std::unique_ptr<ByteStream> Open(const ZipEntry& entry) const;
    /// The whole entry, for a reader that needs it all at once. Throws `FormatError` for one larger than
    /// `k_MaxEntryBytes` before reading it; `Open` streams one of any size.
    Bytes Read(const ZipEntry& entry) const;

private:
    std::string m_Path;
    std::shared_ptr<zip> m_Archive;
    std::vector<ZipEntry> m_Entries;
};

/// Makes an archive whose bytes depend only on the names and contents of its entries: they are sorted by name, and have
/// a fixed time and mode. A name that is added twice throws `KeyError`.
class ZipWriter {
public:
    void Add(const std::string& name, Bytes contents);
    /// The file is read by `Save`.
    void AddFile(const std::string& name, const std::string& path);

    /// Makes the folder when it is missing, and replaces the file in one step.
    void Save(const std::string& path) const;

private:
    struct Source {
        /// Empty when the contents are given.
        std::string path;
        Bytes contents;
    };

    void Insert(const std::string& name, Source source);

    std::map<std::string, Source> m_Sources;
};

} // namespace orrin::engine
