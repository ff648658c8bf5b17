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

} // namespace

std::string TypeReference(std::span<const std::string> names) {
    std::string text;
    if (names.empty()) {
        for (const TypeInfo* type : TypeRegistry::All()) {
            AppendType(*type, text);
        }
    }
    for (const std::string& name : names) {
        const TypeInfo* type = TypeRegistry::Find(name);
        if (!type) {
            throw KeyError(fmt::format("There is no type \"{}\" among the framework's.", name));
        }
        AppendType(*type, text);
    }
    return text;
}

} // namespace orrin::content
