#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"

namespace orrin::engine {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A file or folder that cannot be read, written or removed. The message names it and gives the reason.
struct IoError : Error {
    IoError(std::string_view action, std::string_view path, int errorNumber);
};

/// Bytes in order, from or to anywhere.
class ByteStream : NonCopyable {
public:
    virtual ~ByteStream() = default;

    /// Answers how many bytes it read, which may be fewer than asked for; 0 at the end.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(std::span<const uint8_t> bytes) = 0;

    /// All that is left. `expectedSize` only saves growing.
    Bytes ReadToEnd(size_t expectedSize = 0);
    /// The same, unless more than `maxSize` bytes are left: then nothing, having read at most one byte more.
    std::optional<Bytes> ReadToEndWithin(size_t maxSize, size_t expectedSize = 0);
};

/// Reads from the front of its bytes and writes to their end.
class MemoryStream final : public ByteStream {
public:
    explicit MemoryStream(Bytes bytes = {}) : m_Bytes(std::move(bytes)) {}

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;

    /// All of them, read or not.
    const Bytes& bytes() const { return m_Bytes; }

private:
    Bytes m_Bytes;
    size_t m_ReadCount = 0;
};

/// An open file, buffered. Every failure throws `IoError`.
class FileStream final : public ByteStream {
public:
    /// `Create` empties a file that exists; it and `Append` make one that does not.
    enum class Mode { Read, Create, Append };

    FileStream(const std::string& path, Mode mode);
    ~FileStream() override;

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;

    /// Hands the buffer to the system. Closing does that too, but cannot tell of a failure.
    void Flush();

private:
    std::string m_Path;
    std::FILE* m_File;
};

} // namespace orrin::engine
