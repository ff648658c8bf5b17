/*
 * Implements reading and writing over memory and over C files, and the read-to-end loop that works
 * on any stream through `Read`. File failures become `IoError` with the path and the reason from
 * `errno`.
 */
#include "engine/base/files/ByteStream.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace orrin::engine {
namespace {

/// By `FileStream::Mode`. The "e" keeps the file from programs that this one starts.
constexpr std::array k_OpenModes{"rbe", "wbe", "abe"};

} // namespace

IoError::IoError(std::string_view action, std::string_view path, int errorNumber)
    : Error(fmt::format("Cannot {} \"{}\": {}", action, path, std::generic_category().message(errorNumber))) {}

Bytes ByteStream::ReadToEnd(size_t expectedSize) {
    // One below the maximum because the callee adds 1, which would otherwise wrap to 0.
    return *ReadToEndWithin(SIZE_MAX - 1, expectedSize);
}

std::optional<Bytes> ByteStream::ReadToEndWithin(size_t maxSize, size_t expectedSize) {
    // One more, so that the read that finds the end, or the byte too many, has room too.
    Bytes bytes(std::min(expectedSize, maxSize) + 1);
    size_t size = 0;
    // The buffer must have room at each pass: an empty span also reads 0 bytes and would pass for
    // the end. With 4 bytes expected and present, the buffer has 5, and the second read finds the
    // end in the spare one.
    while (const size_t count = Read(std::span(bytes).subspan(size))) {
        size += count;
        if (size > maxSize) {
            return std::nullopt;
        }
        if (size == bytes.size()) {
            // Here `size` is at most `maxSize`, so even the capped size adds at least one byte.
            bytes.resize(std::min(2 * size + BUFSIZ, maxSize + 1));
        }
    }
    bytes.resize(size);
    return bytes;
}

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    const size_t count = std::min(buffer.size(), m_Bytes.size() - m_ReadCount);
    std::copy_n(m_Bytes.data() + m_ReadCount, count, buffer.data());
    m_ReadCount += count;
    return count;
}

void MemoryStream::Write(std::span<const uint8_t> bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

FileStream::FileStream(const std::string& path, Mode mode)
    : m_Path(path), m_File(std::fopen(path.c_str(), At(k_OpenModes, mode))) {
    if (!m_File) {
        throw IoError("open", m_Path, errno);
    }
}

FileStream::~FileStream() {
    // Never null: a constructor that throws is not followed by the destructor.
    std::fclose(m_File);
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
    const size_t count = buffer.empty() ? 0 : std::fread(buffer.data(), 1, buffer.size(), m_File);
    // A short count alone may just be the end of the file; only the error flag tells a failure.
    if (std::ferror(m_File)) {
        throw IoError("read", m_Path, errno);
    }
    return count;
}

void FileStream::Write(std::span<const uint8_t> bytes) {
    // Success may only mean that the bytes reached the buffer; a full disk can first show in
    // `Flush`.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_File) != bytes.size()) {
        throw IoError("write", m_Path, errno);
    }
}

void FileStream::Flush() {
    if (std::fflush(m_File) != 0) {
        throw IoError("write", m_Path, errno);
    }
}

} // namespace orrin::engine
