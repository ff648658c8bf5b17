#include "content/References.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/FontCheck.h"
#include "engine/assets/AssetKey.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/font/Font.h"

namespace orrin::content {
namespace {

using Kind = JsonValue::Kind;

/// Fails unless the type is the one that a field takes, or derives from it. An unknown type may be either.
/// `subject` begins the message: "\"UI/Badge\" is ", or nothing for an asset written in place.
void ExpectType(JsonValue place, std::string_view subject, const TypeInfo* type, const TypeInfo& wanted) {
    if (type && !type->IsA(wanted)) {
        // A JSON file whose "$type" is misspelt or missing is the usual way to have made a text.
        const bool isText = type == &TypeOf<TextAsset>();
        place.Fail(fmt::format("{}{}{}, where the field takes {}", subject, detail::WithArticle(type->name),
                               isText ? R"( (as is a JSON file without "$type"))" : "",
                               detail::WithArticle(wanted.name)));
    }
}

class ReferenceFinder {
public:
    ReferenceFinder(const KeyTypes& keys, const Keys& builtInNames, Findings& findings)
        : m_Keys(keys), m_BuiltInNames(builtInNames), m_Findings(findings) {}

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
                type->Check(json, {.isStrict = true, .noteReference = [this](JsonValue value, const TypeInfo& wanted) {
                                       Require(value, wanted);
                                   }});
                return;
            }
            m_Findings.unknownTypes.try_emplace(typeName->AsText(), typeName->Place());
            const std::optional<JsonValue> listed = json.Find("$references");
            for (size_t i = 0; listed && i < listed->size(); ++i) {
                Require((*listed)[i], TypeOf<Asset>());
            }
            guesses = !listed;
        }
        json.ForEachMember([&](const std::string& key, JsonValue member) {
            if (key.starts_with('$') && !IsDollarKey(key)) {
                m_Findings.warnings.push_back(
                    fmt::format("{}: this key is passed over, since {}", member.Place(), k_DollarKeyRule));
            }
            Visit(member, guesses && !key.starts_with('$'));
        });
    }

    void Require(JsonValue reference, const TypeInfo& wanted) {
        if (reference.kind() == Kind::Object) {
            const JsonValue typeName = reference.Get("$type");
            ExpectType(typeName, "", TypeRegistry::Find(typeName.AsText()), wanted);
            VisitObject(reference, false);
            return;
        }
        const AssetKey key(reference.AsText());
        if (const auto asset = m_Keys.find(key.whole); asset != m_Keys.end()) {
            found.insert(asset->first);
            // A part of an asset is not of the asset's own type.
            if (!key.part) {
                ExpectType(reference, fmt::format("\"{}\" is ", key.whole), asset->second, wanted);
            }
        } else if (!m_BuiltInNames.contains(key.whole)) {
            reference.Fail(fmt::format("there is no asset \"{}\"", reference.AsText()));
        }
    }

    void AddIfKey(const std::string& text) {
        if (const auto key = m_Keys.find(AssetKey(text).whole); key != m_Keys.end()) {
            found.insert(key->first);
        }
    }

    const KeyTypes& m_Keys;
    const Keys& m_BuiltInNames;
    Findings& m_Findings;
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

const TypeInfo* TypeOfFile(const AssetFile& file) {
    if (!file.path.ends_with(".json") || file.path.ends_with(AssetKinds::k_TemplateEnding)) {
        return AssetKinds::TypeMadeFrom(file.path);
    }
    const JsonDocument json(AsText(file.bytes), file.path);
    const std::optional<JsonValue> typeName =
        json.root().kind() == Kind::Object ? json.root().Find("$type") : std::nullopt;
    return typeName ? TypeRegistry::Find(typeName->AsText()) : &TypeOf<TextAsset>();
}

Keys CheckFile(const AssetFile& file, const KeyTypes& keys, const Keys& builtInNames, Findings& findings) {
    ReferenceFinder finder(keys, builtInNames, findings);
    if (file.path.ends_with(".json")) {
        finder.Visit(JsonDocument(AsText(file.bytes), file.path).root(), false);
    } else {
        // Before the decoder, which would only warn of a font cut short.
        if (TypeOfFile(file) == &TypeOf<Font>()) {
            CheckFont(file);
        }
        AssetKinds::DecoderFor(file.path)(file);
    }
    return std::move(finder.found);
}

void NoteFindings(const Findings& findings, const NoteSink& onNote) {
    if (!onNote) {
        return;
    }
    for (const std::string& warning : findings.warnings) {
        onNote("warning: " + warning);
    }
    if (findings.unknownTypes.empty()) {
        return;
    }
    std::vector<std::string_view> names;
    for (const auto& [name, place] : findings.unknownTypes) {
        names.push_back(name);
        const std::optional<std::string_view> nearest = NearestTypeName(name);
        onNote(fmt::format(R"(warning: {}: "{}" is no type of the framework's: unless the module registers it, what )"
                           "holds it is not made at run time{}",
                           place, name, nearest ? fmt::format(R"( (is "{}" meant?))", *nearest) : ""));
    }
    onNote(
        fmt::format("Types that the module must register, since they are not the framework's, and whose fields "
                    "are checked only when it loads them: {}",
                    fmt::join(names, ", ")));
}

} // namespace orrin::content
