#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files/ByteStream.h"
#include "engine/base/time/WallClock.h"

namespace orrin::engine {

/// Whole files and folders. Any thread. Every failure throws `IoError`, reading a missing file too.
namespace Files {

/// Of a file; false for a folder.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);

int64_t Size(const std::string& path);
/// What the file system of `path`, which exists, still lets this process write.
int64_t FreeBytes(const std::string& path);
/// Holds what `FreeBytes` answers at `bytes` on every file system, as a fuller disk would; without a value, asks the
/// file system again. Any thread.
void SetFreeBytes(std::optional<int64_t> bytes);
WallClock::Instant LastAccessTime(const std::string& path);

Bytes ReadBytes(const std::string& path);
/// See `Text::Decode`.
std::string ReadText(const std::string& path);
/// See `Text::SplitLines`.
std::vector<std::string> ReadLines(const std::string& path);
/// These two refuse a file larger than `maxSize` with a `FormatError`, before they hold it. See
/// "engine/io/InputLimits.h".
Bytes ReadBytes(const std::string& path, int64_t maxSize);
std::string ReadText(const std::string& path, int64_t maxSize);

/// Makes the folder when it is missing. A failure or a kill leaves the old file or the new one, never a part.
void WriteBytes(const std::string& path, std::span<const uint8_t> bytes);
/// The same, without a byte-order mark.
void WriteText(const std::string& path, std::string_view text);
/// Deletes, below the folder, the temporary files of whole-file writes that a kill cut short: those whose writer has
/// ended, or that are older than any write takes. Call it at start, for the folders that are written.
void DeleteStaleTemporaryFiles(const std::string& folder);

/// With the folders above it; does nothing when it exists.
void CreateFolder(const std::string& path);
/// The same for the folder that the file `path` is to be in.
void CreateFolderOf(const std::string& path);
/// A file, or a folder with all that is in it; does nothing when there is neither.
void Delete(const std::string& path);
/// A file or a folder, in one step. Replaces a file at `to`.
void Move(const std::string& from, const std::string& to);

enum class Depth { Direct, Recursive };

/// Whole paths, sorted.
std::vector<std::string> ListFiles(const std::string& folder, Depth depth = Depth::Direct);
std::vector<std::string> ListFolders(const std::string& folder, Depth depth = Depth::Direct);

} // namespace Files

/// Work on the text of a path or a URL; the disk is not asked. The views point into the argument.
namespace Paths {

/// An absolute `name` wins; a '/' is added only where it is missing.
std::string Join(std::string_view folder, std::string_view name);

/// "a/b.tar.gz" gives "b.tar.gz".
std::string_view FileName(std::string_view path);
/// "a/b.tar.gz" gives "b.tar".
std::string_view Stem(std::string_view path);
/// "a/b.tar.gz" gives ".gz".
std::string_view Extension(std::string_view path);
/// "a/b.tar.gz" gives "a"; a bare name gives "".
std::string_view Folder(std::string_view path);

/// What follows `folder` in a path: "a/b/c" below "a" gives "b/c". Empty for a path that is not below it.
std::string_view Below(std::string_view folder, std::string_view path);

/// Whether `name`, joined to any folder, names something below it: it is not absolute, has a step other than "." and
/// none that is "..", and no backslash, which some systems take for a '/'. Ask this of every name that comes from
/// outside, or build the path with `JoinInside`.
bool StaysInside(std::string_view name);

/// `Join` for a name that came from outside: throws `FormatError` for one that does not stay inside.
std::string JoinInside(std::string_view folder, std::string_view name);

} // namespace Paths

} // namespace orrin::engine
