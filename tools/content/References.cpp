#include "content/References.h"

#include <fmt/format.h>

#include "engine/assets/AssetKey.h"
#include "engine/scene/types/Describe.h"

namespace orrin::content {
namespace {

using Kind = JsonValue::Kind;

class ReferenceFinder {
public:
    ReferenceFinder(const Keys& keys, const Keys& builtInNames) : m_Keys(keys), m_BuiltInNames(builtInNames) {}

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
};

} // namespace

Keys CheckFile(const AssetFile& file, const Keys& keys, const Keys& builtInNames) {
    ReferenceFinder finder(keys, builtInNames);
    if (file.path.ends_with(".json")) {
        finder.Visit(JsonDocument(AsText(file.bytes), file.path).root(), false);
    } else {
        AssetKinds::DecoderFor(file.path)(file);
    }
    return std::move(finder.found);
}

} // namespace orrin::content
