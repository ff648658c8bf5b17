/*
 * Keeps typed values in a map in memory, filled from a JSON file the first time the store is used.
 * Reads and writes go to the map; a change just raises a flag, and the hooks registered by the
 * store write the whole map out when the flag is up. There is no lock, so callers must stay on one
 * thread.
 */
#include "engine/base/files/Preferences.h"

#include <map>
#include <variant>

#include "engine/base/app/Application.h"
#include "engine/base/app/FrameStep.h"
#include "engine/base/files/Files.h"
#include "engine/base/json/Json.h"

namespace orrin::engine::Preferences {
namespace {

using Value = std::variant<int32_t, float, std::string>;

/// Each value is stored as {"<type>": value}, by the variant's index.
constexpr std::string_view k_TypeKeys[] = {"int", "float", "text"};

// Tries the type names in turn. An object with none of them fails in the last `Get` with a
// `FormatError`.
Value ParseValue(JsonValue json) {
    if (const auto number = json.Find(k_TypeKeys[0])) {
        // The range makes a number that does not fit throw, so the cast cannot change it.
        return static_cast<int32_t>(number->AsInteger(INT32_MIN, INT32_MAX));
    }
    if (const auto number = json.Find(k_TypeKeys[1])) {
        // A null under "float" is read as not-a-number. `WriteValue` itself stores that as the
        // text "NaN", which `AsNumber` accepts.
        return number->isNull() ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(number->AsNumber());
    }
    return json.Get(k_TypeKeys[2]).AsText();
}

void WriteValue(const Value& value, JsonWriter& writer) {
    writer.BeginObject();
    // The order of `k_TypeKeys` must match the order of the types in `Value`: the integer 5 has
    // index 0 and becomes {"int":5}.
    writer.Key(k_TypeKeys[value.index()]);
    if (const auto* integer = std::get_if<int32_t>(&value)) {
        writer.Integer(*integer);
    } else if (const auto* real = std::get_if<float>(&value)) {
        writer.Number(*real);
    } else {
        writer.Text(std::get<std::string>(value));
    }
    writer.EndObject();
}

struct Store {
    Store() {
        // A damaged file is reported, and what could be read of it is kept.
        RunGuarded([this] { Load(); });
        // The hooks may fire close together; the flag makes the later calls return at once.
        OnFrameStep(FrameStep::Destruction).Add([this] { Save(); });
        Application::onPause().Add([this](bool) { Save(); });
        Application::onShutdown().Add([this] { Save(); });
    }

    void Load() {
        if (Files::Exists(path)) {
            const JsonDocument document(Files::ReadText(path), path);
            // Fills the map directly rather than through `Set`, so loading does not count as a
            // change.
            document.root().ForEachMember(
                [&](const std::string& key, JsonValue json) { values[key] = ParseValue(json); });
        }
    }

    void Save() {
        if (!std::exchange(hasChanges, false)) {
            return;
        }
        JsonWriter writer;
        writer.BeginObject();
        for (const auto& [key, value] : values) {
            writer.Key(key);
            WriteValue(value, writer);
        }
        writer.EndObject();
        Files::WriteText(path, writer.text());
    }

    const std::string path = Paths::Join(Application::folders().persistent, "Preferences.json");
    // The transparent comparison lets a `string_view` be looked up without building a string.
    // Being ordered, the map is written sorted by key.
    std::map<std::string, Value, std::less<>> values;
    bool hasChanges = false;
};

// Built at the first call, which reads the application's folders, so those must be known before
// any preference is touched.
Store& TheStore() {
    static Immortal<Store> store;
    return *store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto entry = TheStore().values.find(key);
    // A value stored as another type gives null here, and so the fallback. `Has` ignores the type
    // and still answers true for that key.
    const T* value = entry == TheStore().values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    const auto [entry, isNew] = store.values.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so setting a new key to 0 compares equal; `isNew` is
    // what gets it saved. A value of another type compares as different.
    store.hasChanges |= isNew || entry->second != value;
    entry->second = std::move(value);
}

} // namespace

int32_t GetInt(std::string_view key, int32_t fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetText(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Has(std::string_view key) {
    return TheStore().values.contains(key);
}

void Delete(std::string_view key) {
    // Erasing a key that is not there leaves the flag as it was, and `|=` keeps a change that
    // still waits to be saved.
    TheStore().hasChanges |= TheStore().values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    TheStore().hasChanges |= !std::exchange(TheStore().values, {}).empty();
}

} // namespace orrin::engine::Preferences
