#pragma once

#include "engine/base/files/ByteStream.h"

/// Detached signatures. Keys are raw, 32 bytes each; a signature has 64. Any thread.
namespace orrin::engine::Ed25519 {

struct KeyPair {
    Bytes privateKey;
    Bytes publicKey;
};

KeyPair GenerateKeyPair();

/// These two throw `FormatError` for a key of the wrong size.
Bytes PublicKeyOf(std::span<const uint8_t> privateKey);
Bytes Sign(std::span<const uint8_t> privateKey, std::span<const uint8_t> message);

/// Also false for a key or a signature that is malformed.
[[nodiscard]] bool Verify(std::span<const uint8_t> publicKey, std::span<const uint8_t> message,
                          std::span<const uint8_t> signature);

} // namespace orrin::engine::Ed25519
