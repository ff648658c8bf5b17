/*
 * Wraps the file system calls in functions that take whole paths and turn failures into `IoError`,
 * and cuts path text apart without touching the disk. A write goes through a temporary file beside
 * its target and a rename. The name of that file carries the writer's process, which the clean-up
 * of leftovers parses out again, so the two must agree on its form. Listing and type queries share
 * one lookup that follows links. The state kept between calls is an atomic override of the free
 * space and an atomic counter for temporary names.
 */
#include "engine/base/files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/base/strings/Text.h"
#include "engine/io/InputLimits.h"

namespace orrin::engine {

namespace Files {
namespace {

namespace fs = std::filesystem;

// No held value can equal this, because `SetFreeBytes` raises negative amounts to 0.
constexpr int64_t k_FollowsSystem = -1;
constinit std::atomic<int64_t> heldFreeBytes = k_FollowsSystem;

void Check(const std::error_code& error, std::string_view action, std::string_view path) {
    if (error) {
        throw IoError(action, path, error.value());
    }
}

// Follows links. A failed lookup yields a type that is neither regular nor directory, so `Exists`
// and `FolderExists` answer false instead of throwing.
fs::file_type TypeOf(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type();
}

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        throw IoError("examine", path, errno);
    }
    return status;
}

constexpr std::string_view k_TemporaryEnding = ".tmp";
/// No whole-file write takes this long, so a temporary file this old is left over, whoever wrote it.
constexpr auto k_TemporaryFileLifetime = std::chrono::hours(1);

/// Unique, so that two writers of one file do not mix their bytes. The writer's process is in the name, to tell a
/// write under way from one that was cut short.
std::string TemporaryNameFor(const std::string& path) {
    // The count tells apart writers within one process, the process id those of different ones:
    // process 4242 writing "save.json" first uses "save.json.4242-1.tmp".
    static std::atomic<uint32_t> count;
    return fmt::format("{}.{}-{}{}", path, getpid(), ++count, k_TemporaryEnding);
}

/// The process that `TemporaryNameFor` put into the name; none for another file.
std::optional<pid_t> WriterOf(std::string_view path) {
    if (!path.ends_with(k_TemporaryEnding)) {
        return std::nullopt;
    }
    path.remove_suffix(k_TemporaryEnding.size());
    // Read from the end, since the path itself may hold dots and dashes: "a/save.json.4242-1" has
    // its last dash before "1" and the nearest dot to the left of it before "4242", which gives
    // 4242.
    const size_t dash = path.rfind('-');
    const size_t dot = path.rfind('.', dash);
    // The dash is tested first, because without one `dash + 1` would wrap round to 0. "notes.tmp"
    // has no dash and "a-b.tmp" no dot before it, so neither counts as a temporary file of ours.
    if (dash == path.npos || dot == path.npos || !Text::Parse<uint32_t>(path.substr(dash + 1))) {
        return std::nullopt;
    }
    return Text::Parse<pid_t>(path.substr(dot + 1, dash - dot - 1));
}

bool IsRunning(pid_t process) {
    // Signal 0 delivers nothing and just checks that the process exists. A refusal for lack of
    // rights still proves that it does, so ESRCH alone means that it has ended.
    return kill(process, 0) == 0 || errno != ESRCH;
}

bool IsStaleTemporaryFile(const fs::directory_entry& entry) {
    std::error_code error;
    const std::optional<pid_t> writer = WriterOf(entry.path().native());
    if (!writer || !entry.is_regular_file(error)) {
        return false;
    }
    const auto age = fs::file_time_type::clock::now() - entry.last_write_time(error);
    // The age covers a process id that the system has since given to another program. An age whose
    // time could not be read is ignored, and then the process alone decides.
    return !IsRunning(*writer) || (!error && age > k_TemporaryFileLifetime);
}

std::vector<std::string> List(const std::string& folder, Depth depth, fs::file_type type) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
        if (depth == Depth::Direct) {
            // Has to be repeated for each entry before the iterator moves on, or the walk would
            // enter that folder.
            entry.disable_recursion_pending();
        }
        // The type follows links while the walk does not, so a link to a folder is listed as a
        // folder but not entered.
        if (TypeOf(*entry) == type) {
            paths.push_back(entry->path());
        }
    }
    // A failure turns the iterator into the end one, so the loop just stops; without this check a
    // partial list would pass for a full one. A missing folder throws here too.
    Check(error, "list", folder);
    // The system hands entries out in no particular order.
    std::ranges::sort(paths);
    return paths;
}

} // namespace

bool Exists(const std::string& path) {
    return TypeOf(path) == fs::file_type::regular;
}

bool FolderExists(const std::string& path) {
    return TypeOf(path) == fs::file_type::directory;
}

int64_t Size(const std::string& path) {
    return StatusOf(path).st_size;
}

int64_t FreeBytes(const std::string& path) {
    if (const int64_t held = heldFreeBytes; held != k_FollowsSystem) {
        return held;
    }
    struct statvfs status {};
    if (statvfs(path.c_str(), &status) != 0) {
        throw IoError("measure the free space of", path, errno);
    }
    // Counts the blocks open to unprivileged processes, in units of `f_frsize`. Both factors are
    // widened before they are multiplied, so that the product is not cut to a narrower type.
    return static_cast<int64_t>(status.f_bavail) * static_cast<int64_t>(status.f_frsize);
}

void SetFreeBytes(std::optional<int64_t> bytes) {
    heldFreeBytes = bytes ? std::max<int64_t>(*bytes, 0) : k_FollowsSystem;
}

WallClock::Instant LastAccessTime(const std::string& path) {
    using namespace std::chrono;
    const timespec time = StatusOf(path).st_atim;
    // The nanoseconds are rounded down to whole ticks, so the answer is never later than the
    // recorded time.
    return WallClock::Instant(seconds(time.tv_sec) + floor<WallClock::Ticks>(nanoseconds(time.tv_nsec)));
}

Bytes ReadBytes(const std::string& path) {
    FileStream file(path, FileStream::Mode::Read);
    // The size is only a hint: the file may be growing, and the kernel's own files claim to be empty.
    return file.ReadToEnd(Exists(path) ? Size(path) : 0);
}

std::string ReadText(const std::string& path) {
    return Text::Decode(AsText(ReadBytes(path)));
}

Bytes ReadBytes(const std::string& path, int64_t maxSize) {
    FileStream file(path, FileStream::Mode::Read);
    const int64_t size = Exists(path) ? Size(path) : 0;
    std::optional<Bytes> bytes;
    // A file already known to be too large is not read at all. As a size is not negative, passing
    // this test also means that `maxSize` is not, so the casts below keep their values.
    if (size <= maxSize) {
        bytes = file.ReadToEndWithin(static_cast<size_t>(maxSize), static_cast<size_t>(size));
    }
    // Empty either because the size was over the limit or because the bounded read gave nothing
    // back.
    if (!bytes) {
        throw FormatError(InputTooLarge(path, maxSize));
    }
    return std::move(*bytes);
}

std::string ReadText(const std::string& path, int64_t maxSize) {
    return Text::Decode(AsText(ReadBytes(path, maxSize)));
}

std::vector<std::string> ReadLines(const std::string& path) {
    const std::string text = ReadText(path);
    const std::vector<std::string_view> lines = Text::SplitLines(text);
    // Copies the lines, because the text they were split from ends with this function.
    return {lines.begin(), lines.end()};
}

void WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    CreateFolderOf(path);
    // Beside the target, so that the rename stays within one file system, where it can replace the
    // old file in a single step.
    const std::string temporary = TemporaryNameFor(path);
    try {
        FileStream file(temporary, FileStream::Mode::Create);
        file.Write(bytes);
        // Before the rename, so that bytes still held in the stream do not arrive after the file
        // has taken its final name.
        file.Flush();
        Move(temporary, path);
    } catch (...) {
        // The result is ignored: the file may never have been created, and the first error is the
        // one to report.
        unlink(temporary.c_str());
        throw;
    }
}

void WriteText(const std::string& path, std::string_view text) {
    WriteBytes(path, AsBytes(text));
}

void DeleteStaleTemporaryFiles(const std::string& folder) {
    std::error_code error;
    // Errors are dropped, unlike in `List`: a missing folder ends the loop at once, and a file
    // that cannot be removed does not stop the walk.
    for (fs::recursive_directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
        if (IsStaleTemporaryFile(*entry)) {
            fs::remove(entry->path(), error);
        }
    }
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create the folder", path);
}

void CreateFolderOf(const std::string& path) {
    // A bare file name has no folder to make.
    if (const std::string folder(Paths::Folder(path)); !folder.empty()) {
        CreateFolder(folder);
    }
}

void Delete(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "delete", path);
}

void Move(const std::string& from, const std::string& to) {
    std::error_code error;
    // A rename does not cross file systems; such a move throws and leaves the source where it was.
    fs::rename(from, to, error);
    Check(error, fmt::format("move \"{}\" to", from), to);
}

std::vector<std::string> ListFiles(const std::string& folder, Depth depth) {
    return List(folder, depth, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder, Depth depth) {
    return List(folder, depth, fs::file_type::directory);
}

} // namespace Files

namespace Paths {

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty() || name.starts_with('/')) {
        return std::string(name);
    }
    // "a" and "b" give "a/b", as do "a/" and "b"; "a" and an empty name give "a", with no slash
    // added.
    return fmt::format("{}{}{}", folder, folder.ends_with('/') || name.empty() ? "" : "/", name);
}

std::string_view FileName(std::string_view path) {
    // Without a slash `rfind` gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view Stem(std::string_view path) {
    const std::string_view name = FileName(path);
    // A name without a dot is all stem. ".profile" has an empty stem, and `Extension` then answers
    // ".profile".
    return name.substr(0, name.rfind('.'));
}

std::string_view Extension(std::string_view path) {
    return FileName(path).substr(Stem(path).size());
}

std::string_view Folder(std::string_view path) {
    const size_t slash = path.rfind('/');
    // The root keeps its slash.
    return slash == path.npos ? std::string_view() : path.substr(0, std::max<size_t>(slash, 1));
}

std::string_view Below(std::string_view folder, std::string_view path) {
    if (folder.empty() || !path.starts_with(folder)) {
        return folder.empty() ? path : std::string_view();
    }
    path.remove_prefix(folder.size());
    if (path.starts_with('/')) {
        return path.substr(1);
    }
    // The prefix must end at a step: "ab/c" starts with "a" but leaves "b/c" with no slash
    // between, so it is not below. With the folder "a/" the slash is already consumed, and "a/b"
    // gives "b".
    return folder.ends_with('/') ? path : std::string_view();
}

bool StaysInside(std::string_view name) {
    // A zero byte would cut the name short on its way to the system.
    constexpr std::string_view k_Refused("\\\0", 2);
    if (name.starts_with('/') || name.find_first_of(k_Refused) != name.npos) {
        return false;
    }
    const std::vector<std::string_view> steps = Text::Split(name, '/');
    // Whole steps are compared, so "a..b" passes. "a/../b" is refused although it would end up
    // inside, and "." or an empty name fails for want of a real step.
    return std::ranges::count(steps, "..") == 0 &&
           std::ranges::any_of(steps, [](std::string_view step) { return !step.empty() && step != "."; });
}

std::string JoinInside(std::string_view folder, std::string_view name) {
    if (!StaysInside(name)) {
        // Quoted with escapes, so that a zero byte does not cut the message short.
        throw FormatError(fmt::format("The name {:?} would leave its folder", name));
    }
    return Join(folder, name);
}

} // namespace Paths

} // namespace orrin::engine
