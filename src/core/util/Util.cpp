/*
 * Gathers small conversions, a search by name, and thin forwards to `Application`, `Core`,
 * `LanguageController` and `HttpUtil`. VectorParse and UnixToDateTime report bad input by
 * throwing, whereas Vector3ToVector2 and RecursionSearch answer with zero or null. The forwards
 * add no checks, so their limits are those of the calls behind them.
 */
#include "core/util/Util.h"

#include "core/app/Core.h"
#include "core/io/HttpUtil.h"
#include "core/settings/LanguageController.h"
#include "engine/base/strings/Format.h"
#include "engine/base/strings/Text.h"

namespace orrin::Util {
namespace {

// Turns the empty result of a failed parse into an error that quotes the text.
float ParseFloat(std::string_view text) {
    const std::optional<float> value = Text::Parse<float>(text);
    if (!value) {
        throw FormatError(Format("\"{0}\" is not a number.", text));
    }
    return *value;
}

} // namespace

void Destroy(Ref<Object> obj) {
    if (obj) {
        obj->Destroy();
    }
}

Ref<Transform> RecursionSearch(Ref<Transform> t, std::string_view name) {
    // One return serves both cases: a null start answers null, a match answers itself.
    if (!t || t->name() == name) {
        return t;
    }
    // A match deep below the first child wins over the second child itself.
    for (int i = 0; i < t->childCount(); ++i) {
        if (const Ref<Transform> found = RecursionSearch(t->GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

float3 VectorParse(std::string_view value) {
    std::string text(value);
    if (text.find('(') != text.npos) {
        std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
    }
    // The parts are views into `text`, which must therefore outlive them and stay unchanged from
    // here on.
    const std::vector<std::string_view> parts = Text::Split(text, ',');
    // "(1,2)" gives (1, 2, 0), as only the third part is optional. Parts after the third are
    // ignored.
    return {ParseFloat(At(parts, 0)), ParseFloat(At(parts, 1)), parts.size() > 2 ? ParseFloat(parts[2]) : 0};
}

float2 Vector3ToVector2(float3 pos, int ignoreAxis) {
    switch (ignoreAxis) {
        case 0:
            return {pos.y, pos.z};
        case 1:
            return {pos.x, pos.z};
        case 2:
            return {pos.x, pos.y};
        default:
            return {};
    }
}

std::string ColorToString(Color color) {
    // A channel of 0.2 becomes 51 and prints as "33". Nothing is clamped, so a channel well above
    // 1 needs three digits and breaks the fixed width.
    const Color scaled = color * 255;
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", RoundToInt(scaled.r), RoundToInt(scaled.g), RoundToInt(scaled.b),
                  RoundToInt(scaled.a));
}

DateTime UnixToDateTime(int64_t unixTimeStamp, int type) {
    using namespace std::chrono;
    // The range is half open: the first second of year 1 is accepted, that of year 10,000 is not.
    constexpr sys_seconds k_First = sys_days(year(1) / 1 / 1);
    constexpr sys_seconds k_End = sys_days(year(10'000) / 1 / 1);

    // floor() rounds towards the past before 1970 too, so -1 millisecond becomes second -1, where
    // a plain cast would give 0.
    const sys_seconds time(type == 0 ? floor<seconds>(milliseconds(unixTimeStamp)) : seconds(unixTimeStamp));
    if (time < k_First || time >= k_End) {
        throw ArgumentOutOfRangeError(Format("The time stamp {0} is no date.", unixTimeStamp));
    }
    return WallClock::ToUtc(time + WallClock::LocalOffset({}));
}

int64_t GetMemorySize() {
    return Application::device().memoryInMB;
}

void SetFrameworkCore(int state) {
    // The number is cast unchecked, so it must be a value of `CoreType`.
    Core::SetCurStep(static_cast<CoreType>(state));
}

float2 GetScreenSize() {
    return float2(int2(Screen::width(), Screen::height()));
}

void SetTargetFrameRate(int frameRate) {
    Application::SetTargetFrameRate(frameRate);
}

void OpenURL(const std::string& url) {
    Application::OpenUrl(url);
}

void SetLanguage(SystemLanguage lang) {
    LanguageController::Instance().SetLanguage(lang);
}

SystemLanguage GetLanguage() {
    return LanguageController::Instance().GetLanguage();
}

int GetLanguageIndex() {
    // The index is the enumerator's own value, so it changes if `SystemLanguage` is renumbered.
    return static_cast<int>(GetLanguage());
}

void HttpGet(std::string url, std::function<void(std::optional<std::string>)> callback) {
    HttpUtil::Instance().Get(std::move(url), std::move(callback));
}

} // namespace orrin::Util
