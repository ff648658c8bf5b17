#include "content/References.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/AssetKey.h"
#include "engine/scene/types/Describe.h"

namespace orrin::content {
namespace {

using Kind = JsonValue::Kind;

class ReferenceFinder {
public:
    ReferenceFinder(const Keys& keys, const Keys& builtInNames, UnknownTypes& unknownTypes)
        : m_Keys(keys), m_BuiltInNames(builtInNames), m_UnknownTypes(unknownTypes) {}

    /// `guesses` tells whether a text here may be a reference for all we know.
    void Visit(JsonValue json, bool guesses) {
        if (json.kind() == Kind::Text && guesses) {
            AddIfKey(json.AsText());
        } else if (json.kind() == Kind::Array) {
            for (size_t i = 0; i < json.size(); ++i) {
                Visit(json[i], guesses);
            }
        } else if (json.kind() == Kind::Object) {
            VisitObject(json, guesses);
        }
    }

    Keys found;

private:
    void VisitObject(JsonValue json, bool guesses) {
        if (const std::optional<JsonValue> typeName = json.Find("$type")) {
            if (const TypeInfo* type = TypeRegistry::Find(typeName->AsText())) {
                type->Check(json, {.isStrict = true, .noteReference = [this](JsonValue value) { Require(value); }});
                return;
            }
            m_UnknownTypes.try_emplace(typeName->AsText(), typeName->Place());
            const std::optional<JsonValue> listed = json.Find("$references");
            for (size_t i = 0; listed && i < listed->size(); ++i) {
                Require((*listed)[i]);
            }
            guesses = !listed;
        }
        json.ForEachMember(
            [&](const std::string& key, JsonValue member) { Visit(member, guesses && !key.starts_with('$')); });
    }

    void Require(JsonValue reference) {
        if (reference.kind() == Kind::Object) {
            VisitObject(reference, false);
        } else if (const std::string& key = reference.AsText();
                   !AddIfKey(key) && !m_BuiltInNames.contains(AssetKey(key).whole)) {
            reference.Fail(fmt::format("there is no asset \"{}\"", key));
        }
    }

    bool AddIfKey(const std::string& text) {
        const auto key = m_Keys.find(AssetKey(text).whole);
        if (key != m_Keys.end()) {
            found.insert(*key);
        }
        return key != m_Keys.end();
    }

    const Keys& m_Keys;
    const Keys& m_BuiltInNames;
    UnknownTypes& m_UnknownTypes;
};

/// The number of letters to insert, delete or change to make one name the other, ignoring case.
size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= from.size(); ++i) {
        size_t diagonal = std::exchange(row[0], i);
        for (size_t j = 1; j <= to.size(); ++j) {
            const bool isSame = std::tolower(static_cast<unsigned char>(from[i - 1])) ==
                                std::tolower(static_cast<unsigned char>(to[j - 1]));
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (isSame ? 0 : 1)}));
        }
    }
    return row.back();
}

/// The registered name nearest to `name`, if it is near enough to be the one meant.
std::optional<std::string_view> NearestTypeName(std::string_view name) {
    constexpr size_t k_MostTypos = 2;
    std::optional<std::string_view> nearest;
    size_t nearestDistance = k_MostTypos + 1;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (const size_t distance = EditDistance(name, type->name); distance < nearestDistance) {
            nearest = type->name;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

Keys CheckFile(const AssetFile& file, const Keys& keys, const Keys& builtInNames, UnknownTypes& unknownTypes) {
    ReferenceFinder finder(keys, builtInNames, unknownTypes);
    if (file.path.ends_with(".json")) {
        finder.Visit(JsonDocument(AsText(file.bytes), file.path).root(), false);
    } else {
        AssetKinds::DecoderFor(file.path)(file);
    }
    return std::move(finder.found);
}

void NoteUnknownTypes(const UnknownTypes& unknownTypes, const NoteSink& onNote) {
    if (!onNote || unknownTypes.empty()) {
        return;
    }
    std::vector<std::string_view> names;
    for (const auto& [name, place] : unknownTypes) {
        names.push_back(name);
        if (const std::optional<std::string_view> nearest = NearestTypeName(name)) {
            onNote(fmt::format(R"(warning: {}: "{}" is no type of the framework's: is "{}" meant?)", place, name,
                               *nearest));
        }
    }
    onNote(
        fmt::format("Types that the module must register, since they are not the framework's, and whose fields "
                    "are checked only when it loads them: {}",
                    fmt::join(names, ", ")));
}

} // namespace orrin::content
