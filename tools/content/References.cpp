#include "content/References.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/FontCheck.h"
#include "content/Spelling.h"
#include "engine/assets/AssetKey.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/font/Font.h"
#include "fx/audio/SonraAudioPlayer.h"
#include "render/skinning/PoseTexture.h"

namespace orrin::content {
namespace {

using Kind = JsonValue::Kind;

/// "a", "a" or "b", "a", "b" or "c".
std::string QuotedAlternatives(const std::vector<std::string>& words) {
    std::string list;
    for (size_t i = 0; i < words.size(); ++i) {
        list += fmt::format("{}\"{}\"", i == 0 ? "" : i + 1 < words.size() ? ", " : " or ", words[i]);
    }
    return list;
}

bool IsJson(std::string_view file) {
    return file.empty() || file.ends_with(".json");
}

/// Why `file` made a text. A JSON file whose "$type" is misspelt or missing is the usual way, and an ending that no
/// kind of asset has, such as that of a JPEG or one in upper case, the other.
std::string WhyText(std::string_view file) {
    if (IsJson(file)) {
        return R"( (as is a JSON file without "$type"))";
    }
    const std::string_view ending = Paths::Extension(file);
    return ending.empty()
               ? fmt::format(" ({} has no ending, and no kind of asset is read from a file without one)", file)
               : fmt::format(R"( ({} ends in "{}", which no kind of asset is read from))", file, ending);
}

/// For a text made from `file` by its ending: the endings that `wanted` is read from.
std::string WhereReadFrom(std::string_view file, const TypeInfo& wanted) {
    if (IsJson(file)) {
        return "";
    }
    std::vector<std::string> endings = AssetKinds::EndingsOf(wanted);
    // Pose textures are what the tool makes of a figure, not what an author writes.
    std::erase(endings, PoseTexture::k_Ending);
    if (endings.empty()) {
        return R"(, which is a ".json" file that names it in its "$type")";
    }
    const bool isCase = std::ranges::count(endings, Text::ToLower(Paths::Extension(file))) > 0;
    return fmt::format(", which is read from a file ending in {}{}", QuotedAlternatives(endings),
                       isCase ? " (the case of an ending counts)" : "");
}

/// Fails unless the type is the one that a field takes, or derives from it. An unknown type may be either.
/// `subject` begins the message: "\"UI/Badge\" is ", or nothing for an asset written in place, which has no file.
void ExpectType(JsonValue place, std::string_view subject, const KnownAsset& asset, const TypeInfo& wanted) {
    if (!asset.type || asset.type->IsA(wanted)) {
        return;
    }
    const bool isText = asset.type == &TypeOf<TextAsset>();
    place.Fail(fmt::format("{}{}{}, where the field takes {}{}", subject, detail::WithArticle(asset.type->name),
                           isText ? WhyText(asset.file) : "", detail::WithArticle(wanted.name),
                           isText ? WhereReadFrom(asset.file, wanted) : ""));
}

class ReferenceFinder {
public:
    ReferenceFinder(const KnownNames& known, Findings& findings) : m_Known(known), m_Findings(findings) {}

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
                if (type->IsA(TypeOf<SonraAudioPlayer>())) {
                    CheckCues(json);
                }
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

    /// At run time an event that no bank has plays nothing, and nothing says so.
    void CheckCues(JsonValue player) {
        const std::optional<JsonValue> cues = player.Find("audioEvents");
        if (!m_Known.soundEvents || !cues) {
            return;
        }
        for (size_t i = 0; i < cues->size(); ++i) {
            const std::optional<JsonValue> eventName = (*cues)[i].Find("eventName");
            if (eventName && !eventName->AsText().empty() && !m_Known.soundEvents->contains(eventName->AsText())) {
                WarnOfUnknownEvent(*eventName);
            }
        }
    }

    void WarnOfUnknownEvent(JsonValue eventName) {
        const std::optional<std::string_view> nearest = NearestName(eventName.AsText(), *m_Known.soundEvents);
        m_Findings.warnings.push_back(
            fmt::format(R"({}: no sound recipe defines the event "{}", which plays nothing{})", eventName.Place(),
                        eventName.AsText(), MeantIfAny(nearest)));
    }

    void Require(JsonValue reference, const TypeInfo& wanted) {
        if (reference.kind() == Kind::Object) {
            const JsonValue typeName = reference.Get("$type");
            ExpectType(typeName, "", {TypeRegistry::Find(typeName.AsText())}, wanted);
            VisitObject(reference, false);
            return;
        }
        const AssetKey key(reference.AsText());
        if (const auto asset = m_Known.keys.find(key.whole); asset != m_Known.keys.end()) {
            found.insert(asset->first);
            // A part of an asset is not of the asset's own type.
            if (!key.part) {
                ExpectType(reference, fmt::format("\"{}\" is ", key.whole), asset->second, wanted);
            }
        } else if (!m_Known.builtInNames.contains(key.whole)) {
            reference.Fail(
                fmt::format(R"(there is no asset "{}"{})", reference.AsText(), MeantIfAny(NearestKey(key.whole))));
        }
    }

    /// Among the assets and the built-in resources.
    std::optional<std::string_view> NearestKey(std::string_view name) const {
        const std::optional<std::string_view> asset = NearestName(name, m_Known.keys, &KnownAssets::value_type::first);
        const std::optional<std::string_view> builtIn = NearestName(name, m_Known.builtInNames);
        return !builtIn || (asset && EditDistance(name, *asset) <= EditDistance(name, *builtIn)) ? asset : builtIn;
    }

    void AddIfKey(const std::string& text) {
        if (const auto key = m_Known.keys.find(AssetKey(text).whole); key != m_Known.keys.end()) {
            found.insert(key->first);
        }
    }

    const KnownNames& m_Known;
    Findings& m_Findings;
};

/// A scene object's components are made by their "$type", so one without it keeps the whole template from loading.
void RequireComponentType(JsonValue component) {
    if (component.kind() != Kind::Object || component.Find("$type")) {
        return;
    }
    std::vector<std::string> keys;
    component.ForEachMember([&](const std::string& key, JsonValue) { keys.push_back(key); });
    if (const std::optional<std::string_view> misspelt = NearestName("$type", keys)) {
        component.Get(*misspelt).Fail(R"(a component cannot be made without "$type" (is "$type" meant?))");
    }
    component.Fail(R"(a component cannot be made without "$type")");
}

void RequireComponentTypes(JsonValue object) {
    const std::optional<JsonValue> components = object.Find("components");
    for (size_t i = 0; components && i < components->size(); ++i) {
        RequireComponentType((*components)[i]);
    }
    const std::optional<JsonValue> children = object.Find("children");
    for (size_t i = 0; children && i < children->size(); ++i) {
        RequireComponentTypes((*children)[i]);
    }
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

Keys CheckFile(const AssetFile& file, const KnownNames& known, Findings& findings) {
    const TypeInfo* type = TypeOfFile(file);
    ReferenceFinder finder(known, findings);
    if (file.path.ends_with(".json")) {
        const JsonDocument json(AsText(file.bytes), file.path);
        if (type == &TypeOf<SceneTemplate>()) {
            RequireComponentTypes(json.root());
        }
        finder.Visit(json.root(), false);
    } else {
        // Before the decoder, which would only warn of a font cut short.
        if (type == &TypeOf<Font>()) {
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
        const std::optional<std::string_view> nearest = NearestName(name, TypeRegistry::All(), &TypeInfo::name);
        onNote(fmt::format(R"(warning: {}: "{}" is no type of the framework's: unless the module registers it, this )"
                           "file fails to load at run time, and so does any that refers to it: a form is then not made "
                           "at all{}",
                           place, name, MeantIfAny(nearest)));
    }
    onNote(
        fmt::format("Types that the module must register, since they are not the framework's, and whose fields "
                    "are checked only when it loads them: {}",
                    fmt::join(names, ", ")));
}

} // namespace orrin::content
