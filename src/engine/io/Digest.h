#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// A checksum, written as lower-case hexadecimal digits, of bytes that may come in pieces. Any thread.
class Digest : NonCopyable {
public:
    /// MD5 only tells that something has changed; it is no defence against forgery.
    enum class Kind { Md5, Sha256 };

    static std::string Of(Kind kind, std::span<const uint8_t> bytes);
    /// Throws `IoError`.
    static std::string OfFile(Kind kind, const std::string& path);

    explicit Digest(Kind kind);
    ~Digest();

    void Add(std::span<const uint8_t> bytes);
    /// Adds the bytes of a file. Throws `IoError`.
    void AddFile(const std::string& path);
    /// The digest of all that was added. Starts afresh.
    std::string Finish();

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace orrin::engine
