/*
 * Reads, writes, hashes and moves whole files. Local functions turn a cache path into a full one
 * through `GetCachePath` and leave the work to `Files`, while packaged files are fetched through
 * `WebRequest` like any URL. A missing local file is an ordinary result, given as nothing. Digests
 * of files come from `SpawnMD5`, which the check and the plain text variant both build on.
 */
#include "core/io/FileUtils.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/WebRequest.h"

namespace orrin::FileUtils {
namespace {

constexpr size_t k_ShortDigestStart = 8;
constexpr size_t k_ShortDigestLength = 16;
constexpr char32_t k_LastAscii = 0x7f;

template <class Contents>
std::optional<Contents> ReadIfThere(std::string_view path, Contents (*read)(const std::string&)) {
    // Existence is tested first, so that a missing file gives nothing, while whatever `read`
    // throws goes on to the caller.
    const std::string fullPath = GetCachePath(path);
    return Files::Exists(fullPath) ? std::optional(read(fullPath)) : std::nullopt;
}

Bytes Encode(std::string_view text, TextEncoding encoding) {
    Bytes bytes;
    switch (encoding) {
        case TextEncoding::Utf8:
            bytes.assign(text.begin(), text.end());
            break;
        case TextEncoding::Utf16LittleEndian:
            for (const char16_t unit : Text::ToUtf16(text)) {
                // The low byte goes first: "A" becomes 41 00 in hexadecimal. The loop adds no byte
                // order mark.
                bytes.push_back(static_cast<uint8_t>(unit));
                bytes.push_back(static_cast<uint8_t>(unit >> CHAR_BIT));
            }
            break;
        case TextEncoding::Ascii:
            while (!text.empty()) {
                // Takes a whole code point and shortens `text`, which is what ends the loop. An
                // "é" is two bytes in UTF-8 but gives a single question mark.
                const char32_t character = Text::TakeCodePoint(text);
                bytes.push_back(character <= k_LastAscii ? character : U'?');
            }
            break;
    }
    return bytes;
}

} // namespace

std::string GetCachePath(std::string_view path) {
    return Paths::Join(Application::folders().persistent, path);
}

std::string GetStreamingAssetsPath(std::string_view packagedPath) {
    return Paths::Join(Application::folders().packaged, packagedPath);
}

std::optional<Bytes> ReadFileRemote(const std::string& url) {
    const auto request = WebRequest::Get(url);
    request->Wait();
    if (!request->succeeded()) {
        LOG::ERROR(fmt::format("[{}]{}", url, request->error()));
        return std::nullopt;
    }
    return request->bytes();
}

std::optional<std::string> ReadTextRemote(const std::string& url) {
    const std::optional<Bytes> bytes = ReadFileRemote(url);
    return bytes ? std::optional(Text::Decode(AsText(*bytes))) : std::nullopt;
}

std::string ReadTextFromStreamingAssets(std::string_view packagedPath) {
    // To the caller, a failed read and an empty file look the same; `ReadTextRemote` tells them
    // apart.
    return ReadTextRemote(GetStreamingAssetsPath(packagedPath)).value_or("");
}

std::optional<std::string> ReadTextLocal(std::string_view path) {
    return ReadIfThere(path, Files::ReadText);
}

std::optional<std::string> ReadTextLocal(std::string_view path, int64_t maxSize) {
    const std::string fullPath = GetCachePath(path);
    if (!Files::Exists(fullPath)) {
        return std::nullopt;
    }
    try {
        // Only a `FormatError` becomes nothing here; other exceptions pass through to the caller.
        return Files::ReadText(fullPath, maxSize);
    } catch (const FormatError& error) {
        LOG::ERROR(error.what());
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> ReadTextLocalLines(std::string_view path) {
    return ReadIfThere(path, Files::ReadLines);
}

std::optional<Bytes> ReadBytesLocal(std::string_view path) {
    return ReadIfThere(path, Files::ReadBytes);
}

void SaveTextLocal(std::string_view path, std::string_view text) {
    Files::WriteText(GetCachePath(path), text);
}

void WriteBytesLocal(std::string_view path, std::span<const uint8_t> bytes) {
    const std::string fullPath = GetCachePath(path);
    // An empty file is never written here, so reading the path after saving no bytes gives
    // nothing, not an empty result.
    if (!bytes.empty()) {
        Files::WriteBytes(fullPath, bytes);
    } else if (Files::Exists(fullPath)) {
        Files::Delete(fullPath);
    }
}

bool CheckHasFile(std::string_view path, std::string_view md5) {
    // The digest is worked out only when the file exists and one was asked for. If that fails, the
    // missing value equals no text, so the answer is false.
    return Files::Exists(GetCachePath(path)) && (md5.empty() || SpawnMD5(path) == Text::ToLower(md5));
}

std::optional<std::string> SpawnMD5(std::string_view path) {
    try {
        return Digest::OfFile(Digest::Kind::Md5, GetCachePath(path));
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception);
        return std::nullopt;
    }
}

std::string GetMD5HashFromFile(std::string_view path) {
    return SpawnMD5(path).value_or("");
}

std::string StrToMD5(std::string_view text, bool isShort, TextEncoding encoding) {
    // The digest covers the encoded bytes, so the encoding has to match the other side's: "A" is
    // hashed as one byte in UTF-8 and as two in UTF-16.
    const std::string digits = Digest::Of(Digest::Kind::Md5, Encode(text, encoding));
    // Drops the first 8 and the last 8 of the 32 digits.
    return isShort ? digits.substr(k_ShortDigestStart, k_ShortDigestLength) : digits;
}

void RenameDirectories(std::string_view root, std::string_view folderName, std::string_view newFolderName) {
    Files::Move(Paths::Join(root, folderName), Paths::Join(root, newFolderName));
}

void DeleteDirFiles(const std::string& folder) {
    // Subfolders go before files. An exception from one deletion ends the work and leaves the rest
    // in place.
    std::ranges::for_each(Files::ListFolders(folder), Files::Delete);
    std::ranges::for_each(Files::ListFiles(folder), Files::Delete);
}

} // namespace orrin::FileUtils
