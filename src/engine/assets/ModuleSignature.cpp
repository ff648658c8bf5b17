/*
 * Signs module images and checks their signatures. `Sign` and `Verify` both build the signed bytes
 * with `MessageOf`, so the two have to change together.
 */
#include "engine/assets/ModuleSignature.h"

#include <climits>

#include "engine/io/Base64.h"
#include "engine/io/Ed25519.h"

namespace orrin::engine::ModuleSignature {
namespace {

Bytes MessageOf(std::span<const uint8_t> image) {
    Bytes message;
    for (size_t i = 0; i < sizeof(k_InterfaceVersion); ++i) {
        // Shifting gives the lowest byte first on any host: version 1 becomes 1, 0, 0, 0.
        message.push_back(static_cast<uint8_t>(k_InterfaceVersion >> (i * CHAR_BIT)));
    }
    message.insert(message.end(), image.begin(), image.end());
    return message;
}

/// What is not Base64 becomes no bytes, which is neither a key nor a signature.
Bytes Decode(std::string_view text) {
    return Base64::Decode(text).value_or(Bytes());
}

} // namespace

std::string Sign(std::string_view privateKey, std::span<const uint8_t> image) {
    return Base64::Encode(Ed25519::Sign(Decode(privateKey), MessageOf(image)));
}

std::string PublicKeyOf(std::string_view privateKey) {
    return Base64::Encode(Ed25519::PublicKeyOf(Decode(privateKey)));
}

bool Verify(std::string_view publicKey, std::span<const uint8_t> image, std::string_view signature) {
    // The version comes from the running build, so a signature made under version 1 fails once
    // this is 2.
    return Ed25519::Verify(Decode(publicKey), MessageOf(image), Decode(signature));
}

} // namespace orrin::engine::ModuleSignature
