/*
 * Reads the packaged settings once, on first use, and hands out the same read-only object from
 * then on. Describe ties each JSON name to its field.
 */
#include "core/app/AppSettings.h"

#include "core/io/FileUtils.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin {
namespace {

AppSettings ReadPackaged() {
    const std::string path = FileUtils::GetStreamingAssetsPath(AppSettings::k_FileName);
    // A missing file is passed on as empty text, which yields no settings, so value_or supplies an
    // object whose fields are all empty.
    return FromJson<AppSettings>(Files::Exists(path) ? Files::ReadText(path) : "", path).value_or(AppSettings());
}

} // namespace

const AppSettings& AppSettings::Instance() {
    static Immortal<AppSettings> settings(ReadPackaged());
    return *settings;
}

void AppSettings::Describe(TypeBuilder<AppSettings>& type) {
    type.Field("contentHost", &AppSettings::contentHost)
        .Field("defaultContentAddress", &AppSettings::defaultContentAddress)
        .Field("caFile", &AppSettings::caFile)
        .Field("gameId", &AppSettings::gameId)
        .Field("attributionKey", &AppSettings::attributionKey)
        .Field("storeId", &AppSettings::storeId)
        .Field("walletAppId", &AppSettings::walletAppId)
        .Field("storeToken", &AppSettings::storeToken);
}

} // namespace orrin
