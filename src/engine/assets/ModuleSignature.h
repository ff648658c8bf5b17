#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Prelude.h"

/// What the content tool and the module loader agree on. A signature is Ed25519 over
///
///     the interface version (4 bytes, little-endian), then the module's image
///
/// so a module that was built for another interface is refused like a forged one. Keys and signatures are Base64 texts,
/// in files and in the module's record alike. Any thread.
namespace orrin::engine::ModuleSignature {

/// Raise it with every change to the public headers that a module built before would not survive.
inline constexpr uint32_t k_InterfaceVersion = 1;

/// In the packaged folder.
inline constexpr std::string_view k_PublicKeyFile = "ModuleKey.pub";

/// Added to the name of a loose image, it names the file with that image's signature.
inline constexpr std::string_view k_SignatureEnding = ".sig";

/// The key of the module's record.
inline constexpr std::string_view k_RecordKey = "HotDll/HotUpdateAssemblys";

/// These two throw `FormatError` for a text that is no key.
std::string Sign(std::string_view privateKey, std::span<const uint8_t> image);
std::string PublicKeyOf(std::string_view privateKey);

/// Also false for a key or a signature that is malformed.
[[nodiscard]] bool Verify(std::string_view publicKey, std::span<const uint8_t> image, std::string_view signature);

} // namespace orrin::engine::ModuleSignature
