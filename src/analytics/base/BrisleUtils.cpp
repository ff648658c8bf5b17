/*
 * Answers two questions about the device, when its first login was and whether its system is
 * recent enough, and limits how often an event is tried. The first login comes from a device-level
 * note if there is one, and otherwise from local storage. The version checks split the system's
 * description into words and look for one whose number reaches the minimum.
 */
#include "analytics/base/BrisleUtils.h"

#include "analytics/base/LocalStorage.h"
#include "analytics/base/UniformLogger.h"
#include "core/io/FileUtils.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"

namespace orrin::QVR::Brisle::Module::Base::BrisleUtils {
namespace {

constexpr UniformLogger k_Log("BrisleUtils");
constexpr int32_t k_MaxAttempts = 3;
// The index is the Android version and the value its API level, so 11 gives 30.
constexpr int32_t VERSION_TO_API[] = {0, 0, 7, 11, 14, 20, 23, 24, 26, 28, 29, 30};

// Returns 0 for an empty text, which the callers take as no known time. Other text that is not a
// number throws, and `ReadFirstLogin` catches it.
int64_t ParseFirstLogin(std::string_view note, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    k_Log.Info("{}{}", note, text);
    const std::optional<int64_t> timeStamp = Text::Parse<int64_t>(text);
    return timeStamp ? *timeStamp : throw FormatError("It is not a number.");
}

int64_t ReadFirstLoginOfDevice() {
    const Application::Device& device = Application::device();
    if (device.platform == PlatformKind::Android && device.systemProperty) {
        return ParseFirstLogin("android read first login ", device.systemProperty("log.tag.brislesdk.firstLogin"));
    }
    const std::string path = FileUtils::GetCachePath("log.tag.brislesdk.firstLogin.txt");
    if (device.platform == PlatformKind::IPhone && Files::Exists(path)) {
        return ParseFirstLogin("ios read first login ", Files::ReadText(path));
    }
    return 0;
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// "API-33" gives "33".
std::optional<std::string_view> ApiLevelIn(std::string_view word) {
    constexpr std::string_view k_Prefix = "API-";
    const std::string_view digits = word.starts_with(k_Prefix) ? word.substr(k_Prefix.size()) : "";
    return !digits.empty() && std::ranges::all_of(digits, IsDigit) ? std::optional(digits) : std::nullopt;
}

/// "16.4" gives "16".
std::optional<std::string_view> MajorVersionIn(std::string_view word) {
    const size_t dot = word.find('.');
    // The dot is tested first: finding one proves that the word is not empty, which `front` needs.
    // A word without a dot, such as "16", gives nothing.
    return dot != word.npos && IsDigit(word.front()) ? std::optional(word.substr(0, dot)) : std::nullopt;
}

bool AnyWordReaches(int32_t required, std::optional<std::string_view> (*numberIn)(std::string_view),
                    std::string_view failure) {
    return std::ranges::any_of(Text::Split(Application::device().operatingSystem, ' '), [&](std::string_view word) {
        k_Log.Info("info:{}", word);
        const std::optional<std::string_view> text = numberIn(word);
        const std::optional<int32_t> number = text ? Text::Parse<int32_t>(*text) : std::nullopt;
        if (text && !number) {
            k_Log.Info("{}", failure);
        }
        // A number that cannot be parsed, for instance because it overflows, counts as 0 and so
        // reaches only a minimum of 0 or less.
        return text && number.value_or(0) >= required;
    });
}

} // namespace

void TryNotifyEvent(std::string_view flagKey, std::string_view timesKey, const Operation& operation) {
    const int32_t attempts = LocalStorage::ReadInt(timesKey);
    if (LocalStorage::ReadBoolean(flagKey) || attempts >= k_MaxAttempts) {
        return;
    }
    // The attempt is counted before the operation runs, so one that throws still uses up one of
    // the three.
    LocalStorage::WriteInt(timesKey, attempts + 1);
    if (operation()) {
        LocalStorage::WriteBoolean(flagKey, true);
    }
}

int64_t ReadFirstLogin() {
    static int64_t firstLoginTime = 0;
    try {
        // Only a time other than 0 is kept for the rest of the run. While it is 0, each call looks
        // again, and so finds a first login that was stored in the meantime.
        firstLoginTime = firstLoginTime != 0 ? firstLoginTime : ReadFirstLoginOfDevice();
    } catch (const std::exception& error) {
        k_Log.Error(std::string("Error reading first login time: ") + error.what());
    }
    if (firstLoginTime == 0) {
        firstLoginTime = LocalStorage::ReadLong(k_FirstLoginKey);
    }
    return firstLoginTime;
}

bool IsAndroidOSVersionAbove(int32_t requireAndroidVersion) {
    // The range check must come first, as it guards the table lookup; a version outside the table
    // answers false. For version 11 the minimum is 30, which the word "API-33" reaches.
    return requireAndroidVersion >= 0 && requireAndroidVersion < std::ssize(VERSION_TO_API) &&
           AnyWordReaches(AndroidVersionMapAPI(requireAndroidVersion), ApiLevelIn, "Parse android version error");
}

bool IsIOSOSVersionAbove(int32_t requireiOSVersion) {
    return AnyWordReaches(requireiOSVersion, MajorVersionIn, "Parse ios version error");
}

int32_t AndroidVersionMapAPI(int32_t version) {
    return At(VERSION_TO_API, version);
}

} // namespace orrin::QVR::Brisle::Module::Base::BrisleUtils
