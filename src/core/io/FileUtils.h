#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files/ByteStream.h"

/// Whole files in the persistent and the packaged folder. A `path` is a cache path, as `GetCachePath` takes it. A file
/// that is there but cannot be read or written throws `IoError`. `ReadJsonLocal` is in "core/io/JsonFiles.h".
namespace orrin::FileUtils {

enum class TextEncoding { Utf8, Utf16LittleEndian, Ascii };

/// `path` below the persistent folder: that folder itself for an empty one, and an absolute one as it is. Any thread.
std::string GetCachePath(std::string_view path = {});
/// The same for the packaged folder.
std::string GetStreamingAssetsPath(std::string_view packagedPath = {});

/// These three block until the file has come, and log why when it does not. Main thread only.
std::optional<Bytes> ReadFileRemote(const std::string& url);
std::optional<std::string> ReadTextRemote(const std::string& url);
/// Empty when it cannot be read.
std::string ReadTextFromStreamingAssets(std::string_view packagedPath);

/// Nothing for a file that does not exist.
std::optional<std::string> ReadTextLocal(std::string_view path);
/// The same, and nothing, with an error logged, for one larger than `maxSize`.
std::optional<std::string> ReadTextLocal(std::string_view path, int64_t maxSize);
std::optional<std::vector<std::string>> ReadTextLocalLines(std::string_view path);
std::optional<Bytes> ReadBytesLocal(std::string_view path);

/// Makes the folder when it is missing.
void SaveTextLocal(std::string_view path, std::string_view text);
/// The same; but no bytes delete the file.
void WriteBytesLocal(std::string_view path, std::span<const uint8_t> bytes);

/// Whether the file exists and, unless `md5` is empty, has that digest, in either case.
bool CheckHasFile(std::string_view path, std::string_view md5 = {});
/// 32 lower-case digits. A failure is logged and gives nothing.
std::optional<std::string> SpawnMD5(std::string_view path);
/// The same, but a failure gives the empty text.
std::string GetMD5HashFromFile(std::string_view path);
/// The short form is the middle 16 digits.
std::string StrToMD5(std::string_view text, bool isShort = false, TextEncoding encoding = TextEncoding::Utf8);

/// These two take whole paths.
void RenameDirectories(std::string_view root, std::string_view folderName, std::string_view newFolderName);
/// Empties the folder and leaves it.
void DeleteDirFiles(const std::string& folder);

} // namespace orrin::FileUtils
