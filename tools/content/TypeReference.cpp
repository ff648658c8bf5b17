#include "content/TypeReference.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin::content {
namespace {

constexpr std::array k_KindNames = {"record", "asset", "component", "transform"};
/// Wide enough for nearly every field's name, so that the kinds line up.
constexpr int k_NameColumn = 28;

void AppendFields(const TypeInfo& type, std::string& text) {
    if (type.base) {
        AppendFields(*type.base, text);
    }
    for (const auto& field : type.fields) {
        text += fmt::format("    {:<{}} {}\n", field->name, k_NameColumn, field->kind());
    }
}

void AppendType(const TypeInfo& type, std::string& text) {
    text += fmt::format("{}: {}", type.name, k_KindNames.at(static_cast<size_t>(type.kind)));
    text += type.base ? fmt::format(", based on {}\n", type.base->name) : "\n";
    AppendFields(type, text);
}

/// Adds the type, and after it each record that its fields or its bases' hold and that is not there yet.
void AddWithRecords(const TypeInfo& type, std::vector<const TypeInfo*>& types) {
    if (std::ranges::find(types, &type) != types.end()) {
        return;
    }
    types.push_back(&type);
    for (const TypeInfo* described = &type; described; described = described->base) {
        for (const auto& field : described->fields) {
            if (const TypeInfo* record = field->record()) {
                AddWithRecords(*record, types);
            }
        }
    }
}

/// What content may name: the registered types and the records that their fields hold.
std::vector<const TypeInfo*> Nameable() {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : TypeRegistry::All()) {
        AddWithRecords(*type, types);
    }
    return types;
}

} // namespace

std::string TypeReference(std::span<const std::string> names) {
    const std::vector<const TypeInfo*> nameable = Nameable();
    std::vector<const TypeInfo*> listed = names.empty() ? nameable : std::vector<const TypeInfo*>();
    for (const std::string& name : names) {
        const auto found = std::ranges::find(nameable, name, &TypeInfo::name);
        if (found == nameable.end()) {
            throw KeyError(fmt::format("There is no type \"{}\" among the framework's.", name));
        }
        AddWithRecords(**found, listed);
    }
    std::string text;
    for (const TypeInfo* type : listed) {
        AppendType(*type, text);
    }
    return text;
}

} // namespace orrin::content
