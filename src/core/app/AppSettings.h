#pragma once

#include <string>

#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// What the studio and its publisher decide, from the packaged "Settings.json". No override file or download changes
/// them, and they do not belong in the log. The module's public key is packaged beside them: see `ModuleSignature`.
struct AppSettings {
    static constexpr std::string_view k_FileName = "Settings.json";

    /// Reads the file at first use; without one every setting is empty. A file that does not parse throws.
    static const AppSettings& Instance();

    static void Describe(TypeBuilder<AppSettings>& type);

    /// Host, and port if any, of the server that has the notice.
    std::string contentHost;
    /// The content address when no platform SDK is in use.
    std::string defaultContentAddress;
    /// The roots that HTTPS trusts in place of the system's: a PEM file, relative to the packaged folder.
    std::string caFile;
    std::string gameId;
    std::string attributionKey;
    std::string storeId;
    std::string walletAppId;
    std::string storeToken;
};

} // namespace orrin
