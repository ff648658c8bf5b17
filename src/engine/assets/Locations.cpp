/*
 * Turns the delivery system's addresses into the URLs or paths to use. `Resolve` first lets
 * `Evaluate` fill in the placeholders, then hands the location to the transform if one is set;
 * both the placeholders and the transform sit in one shared `State`.
 */
#include "engine/assets/Locations.h"

#include <map>

#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"

namespace orrin::engine::Locations {
namespace {

constexpr std::string_view k_CacheFolder = "content_cache";

struct State {
    std::map<std::string, std::function<std::string()>, std::less<>> placeholders;
    std::function<std::string(const Location&)> transform;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

std::string ValueOf(std::string_view name) {
    const auto placeholder = TheState().placeholders.find(name);
    return placeholder == TheState().placeholders.end() ? std::string(name) : placeholder->second();
}

} // namespace

std::string runtimeFolder() {
    return Paths::Join(Application::folders().packaged, k_RuntimeFolder);
}

std::string cacheFolder() {
    return Paths::Join(Application::folders().persistent, k_CacheFolder);
}

void SetPlaceholder(std::string name, std::function<std::string()> getter) {
    TheState().placeholders[std::move(name)] = std::move(getter);
}

// With "Root" standing for "data", "{Root}/a" becomes "data/a". Values are appended as they are,
// so braces inside a value are not evaluated again.
std::string Evaluate(std::string_view text) {
    std::string result;
    while (true) {
        const size_t open = text.find('{');
        // Without a '{', `open` is `npos` and this search finds nothing either, so the rest is
        // copied unchanged, as it is after an unclosed '{'.
        const size_t close = text.find('}', open);
        if (close == text.npos) {
            return result.append(text);
        }
        result.append(text.substr(0, open)).append(ValueOf(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
}

void SetTransform(std::function<std::string(const Location&)> transform) {
    TheState().transform = std::move(transform);
}

std::string Resolve(Location::Kind kind, std::string_view primaryKey, std::string_view address) {
    const Location location{kind, std::string(primaryKey), Evaluate(address)};
    // Works on a copy, so the hook may call `SetTransform` while it runs.
    const auto transform = TheState().transform;
    return transform ? transform(location) : location.internalId;
}

} // namespace orrin::engine::Locations
