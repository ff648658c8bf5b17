// The files of settings: the packaged one that the studio writes, and the persistent one that a player's device keeps.
// Each is read as at start, and what is written of it must read back the same.
#include "core/app/AppConfig.h"
#include "core/app/AppSettings.h"
#include "engine/scene/types/JsonMapper.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

template <class Settings>
void ReadAndWrite(std::string_view text, const std::string& source) {
    std::optional<Settings> settings;
    if (Parses<FormatError>([&] { settings = FromJson<Settings>(text, source); }) && settings) {
        const std::string written = ToJson(*settings);
        const std::optional<Settings> again = FromJson<Settings>(written, source);
        Check(again && ToJson(*again) == written, "settings read back as they were written");
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    ReadAndWrite<AppSettings>(AsText(input), std::string(AppSettings::k_FileName));
    ReadAndWrite<AppConfig>(AsText(input), "AppConfig.json");
}

} // namespace orrin::fuzz
