/*
 * Feeds bytes through one OpenSSL context, whose type stays out of the header behind `State`. The
 * static methods run the whole sequence of construct, add and finish, and `Check` turns a step
 * that OpenSSL refuses into an exception.
 */
#include "engine/io/Digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/base/files/ByteStream.h"
#include "engine/io/Owned.h"

namespace orrin::engine {
namespace {

constexpr size_t k_FileChunkSize = 64 * 1024;

void Check(int result) {
    if (result != 1) {
        throw Error("Could not compute a digest");
    }
}

} // namespace

struct Digest::State {
    Owned<EVP_MD_CTX, EVP_MD_CTX_free> context{EVP_MD_CTX_new()};
};

std::string Digest::Of(Kind kind, std::span<const uint8_t> bytes) {
    Digest digest(kind);
    digest.Add(bytes);
    return digest.Finish();
}

std::string Digest::OfFile(Kind kind, const std::string& path) {
    Digest digest(kind);
    digest.AddFile(path);
    return digest.Finish();
}

Digest::Digest(Kind kind) : m_State(std::make_unique<State>()) {
    Check(EVP_DigestInit_ex(m_State->context.get(), kind == Kind::Md5 ? EVP_md5() : EVP_sha256(), nullptr));
}

// Defined here, because deleting `State` needs its full definition.
Digest::~Digest() = default;

void Digest::Add(std::span<const uint8_t> bytes) {
    Check(EVP_DigestUpdate(m_State->context.get(), bytes.data(), bytes.size()));
}

void Digest::AddFile(const std::string& path) {
    FileStream file(path, FileStream::Mode::Read);
    Bytes chunk(k_FileChunkSize);
    while (const size_t count = file.Read(chunk)) {
        // The last piece may be shorter than the chunk, whose rest is not part of it.
        Add({chunk.data(), count});
    }
}

std::string Digest::Finish() {
    std::array<uint8_t, EVP_MAX_MD_SIZE> value{};
    unsigned size = 0;
    Check(EVP_DigestFinal_ex(m_State->context.get(), value.data(), &size));
    // A finished context takes no more bytes; a null type starts it again with the same algorithm.
    Check(EVP_DigestInit_ex(m_State->context.get(), nullptr, nullptr));
    // Two digits a byte, so 32 for MD5 and 64 for SHA-256.
    return fmt::format("{:02x}", fmt::join(std::span(value).first(size), ""));
}

} // namespace orrin::engine
