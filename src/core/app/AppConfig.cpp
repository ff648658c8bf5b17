/*
 * Loads the switches from a JSON file on first use and keeps them as one object that callers may
 * change. Such changes reach the disk only through Save.
 */
#include "core/app/AppConfig.h"

#include "core/io/FileUtils.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin {
namespace {

AppConfig ReadOrMake() {
    const std::string path = AppConfig::SavePath();
    if (Files::Exists(path)) {
        // When no config comes out of the text the defaults are used, and the file is left as it
        // is.
        return FromJson<AppConfig>(Files::ReadText(path), path).value_or(AppConfig());
    }
    const AppConfig defaults;
    defaults.Save();
    return defaults;
}

} // namespace

AppConfig& AppConfig::Instance() {
    static AppConfig instance = ReadOrMake();
    return instance;
}

void AppConfig::Describe(TypeBuilder<AppConfig>& type) {
    // Reading and saving both go by this list, so a switch missing here would keep its default at
    // each start.
    type.Field("EnableSonra", &AppConfig::EnableSonra)
        .Field("EnableSonraLog", &AppConfig::EnableSonraLog)
        .Field("SkipCheckHotfix", &AppConfig::SkipCheckHotfix)
        .Field("SkipGuide", &AppConfig::SkipGuide)
        .Field("ShowBlockRail", &AppConfig::ShowBlockRail)
        .Field("ShowMist", &AppConfig::ShowMist)
        .Field("ShowCityBlockLine", &AppConfig::ShowCityBlockLine)
        .Field("DeviceRAMLevel", &AppConfig::DeviceRAMLevel);
}

std::string AppConfig::SavePath() {
    return FileUtils::GetCachePath("AppConfig.json");
}

void AppConfig::Save() const {
    Files::WriteText(SavePath(), ToJson(*this));
}

} // namespace orrin
