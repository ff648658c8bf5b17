/*
 * Walks a type's list of fields to load, check, write and copy its instances, and keeps the table
 * that finds a type by its name. Reading goes through the JSON members and looks each one up, in
 * the class itself first and then along `base`, while writing and copying go through the fields,
 * those of the base first. Each step to a base converts the instance through `toBase`, since a
 * base part need not begin at the same address.
 */
#include "engine/scene/types/TypeInfo.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

constexpr std::array<std::string_view, 4> k_DollarKeys = {"$type", "$enabled", "$references", "$schema"};

// The keys are views of each type's own `name`, so that text must live as long as the table.
std::unordered_map<std::string_view, const TypeInfo*>& TheRegistry() {
    static Immortal<std::unordered_map<std::string_view, const TypeInfo*>> types;
    return *types;
}

const void* BaseOf(const TypeInfo& type, const void* instance) {
    return type.toBase(const_cast<void*>(instance));
}

/// Without an instance the value is only checked.
bool ReadField(const TypeInfo& type, void* instance, std::string_view key, JsonValue value,
               const ReadContext& context) {
    for (const auto& field : type.fields) {
        if (field->name == key) {
            // A null instance stays null through `toBase`, a static cast, so a check remains a
            // check in the bases too.
            instance ? field->Read(instance, value, context) : field->Check(value, context);
            return true;
        }
    }
    return type.base && ReadField(*type.base, type.toBase(instance), key, value, context);
}

} // namespace

void TypeInfo::AddField(FieldInfo* field) {
    fields.emplace_back(field);
}

void TypeInfo::Read(void* instance, JsonValue value, const ReadContext& context) const {
    // `ReadField` stands before the strictness test below because it does the reading itself; the
    // other way round, a lenient read would set nothing.
    value.ForEachMember([&](const std::string& key, JsonValue member) {
        if (key.starts_with('$')) {
            if (context.isStrict && !IsDollarKey(key)) {
                member.Fail(std::string(k_DollarKeyRule));
            }
        } else if (!ReadField(*this, instance, key, member, context) && context.isStrict) {
            member.Fail(fmt::format("{} has no such field", name));
        }
    });
}

void TypeInfo::Check(JsonValue value, const ReadContext& context) const {
    Read(nullptr, value, context);
}

void TypeInfo::Write(const void* instance, JsonWriter& writer) const {
    writer.BeginObject();
    WriteFields(instance, writer);
    writer.EndObject();
}

void TypeInfo::WriteFields(const void* instance, JsonWriter& writer) const {
    if (base) {
        base->WriteFields(BaseOf(*this, instance), writer);
    }
    for (const auto& field : fields) {
        writer.Key(field->name);
        field->Write(instance, writer);
    }
}

void TypeInfo::Copy(void* instance, const void* original) const {
    if (base) {
        base->Copy(toBase(instance), BaseOf(*this, original));
    }
    for (const auto& field : fields) {
        field->Copy(instance, original);
    }
}

bool IsDollarKey(std::string_view key) {
    return std::ranges::find(k_DollarKeys, key) != k_DollarKeys.end();
}

void TypeRegistry::Add(const TypeInfo& type) {
    // `try_emplace` leaves an existing entry alone, so comparing addresses tells a repeated
    // registration from a clash, and after a clash the first type stays.
    if (TheRegistry().try_emplace(type.name, &type).first->second != &type) {
        throw KeyError(fmt::format("Two types are registered as {}.", type.name));
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto entry = TheRegistry().find(name);
    return entry == TheRegistry().end() ? nullptr : entry->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> types;
    std::ranges::transform(TheRegistry(), std::back_inserter(types), [](const auto& entry) { return entry.second; });
    // The hash map has no useful order of its own.
    std::ranges::sort(types, {}, &TypeInfo::name);
    return types;
}

const TypeInfo& TypeRegistry::TypeNamedIn(JsonValue object) {
    const JsonValue name = object.Get("$type");
    const TypeInfo* type = Find(name.AsText());
    if (!type || !type->create) {
        // `Fail` has to throw, because `type` may be null here and is dereferenced below.
        name.Fail(fmt::format("there is no type \"{}\" that can be made", name.AsText()));
    }
    return *type;
}

} // namespace orrin::engine
