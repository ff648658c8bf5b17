#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetKinds.h"

namespace orrin::content {

/// Writes a new private key that only its owner can read, and the public key beside it with ".pub" added to the name.
/// Throws rather than replace a key: every package made with it would refuse all later modules.
void MakeKeyPair(const std::string& privateKeyFile);

/// Writes the signature file beside a loose image.
void SignModule(const std::string& imageFile, const std::string& privateKeyFile);

/// The module's signed record and its image, as content.
std::vector<AssetFile> ModuleFiles(const std::string& imageFile, const std::string& privateKeyFile);

} // namespace orrin::content
