#pragma once

#include <string>

#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// The developer switches, kept in "AppConfig.json" in the persistent folder. Main thread only.
struct AppConfig {
    /// Reads the file at first use, or writes it when there is none. A file that does not parse throws, and is tried
    /// again by the next call.
    static AppConfig& Instance();

    static void Describe(TypeBuilder<AppConfig>& type);

    static std::string SavePath();
    void Save() const;

    bool EnableSonra = true;
    bool EnableSonraLog = false;
    bool SkipCheckHotfix = true;
    bool SkipGuide = false;
    bool ShowBlockRail = false;
    bool ShowMist = true;
    bool ShowCityBlockLine = false;
    int32_t DeviceRAMLevel = 2;
};

} // namespace orrin
