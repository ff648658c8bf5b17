#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Names.h"
#include "engine/scene/Object.h"

namespace orrin::engine {

class Asset;
class Component;
class JsonValue;
class JsonWriter;
class Transform;
struct ReadContext;
struct TypeInfo;

/// What a class's `static void Describe(TypeBuilder<T>& type)` is given. Include "Describe.h" to write one.
template <class T>
class TypeBuilder;

/// One authored field. `owner` points at the class that listed it.
class FieldInfo : NonCopyable {
public:
    explicit FieldInfo(std::string_view fieldName) : name(fieldName) {}
    virtual ~FieldInfo() = default;

    virtual void Read(void* owner, JsonValue value, const ReadContext& context) const = 0;
    /// Reads a value and throws it away.
    virtual void Check(JsonValue value, const ReadContext& context) const = 0;
    virtual void Write(const void* owner, JsonWriter& writer) const = 0;
    virtual void Copy(void* owner, const void* original) const = 0;
    /// How content spells a value of it, for people: "whole number", "[x, y, z]", "key of a Texture".
    virtual std::string kind() const = 0;
    /// The record that a value of it is, or is a list, map or optional of, whose fields people look up with it; null
    /// for any other kind.
    virtual const TypeInfo* record() const { return nullptr; }

    const std::string_view name;
};

/// The authored fields of a component, an asset or a record, which drive its loading, cloning and writing.
/// An `instance` points at exactly the described class: for an `Object`, `dynamic_cast<void*>` of it.
struct TypeInfo {
    using Getter = const TypeInfo& (*)();

    enum class Kind { Record, Asset, Component, Transform };

    std::string_view name;
    Kind kind = Kind::Record;
    /// Null for a record, and for a class that is abstract or has no default constructor.
    Object* (*create)() = nullptr;
    /// Whether an object is of this class or one derived from it. Null for a record.
    bool (*matches)(const Object& object) = nullptr;
    /// Throw and catch a null pointer of the class, for `IsA`. Null for a record.
    void (*throwNull)() = nullptr;
    bool (*catchesNull)(void (*throwNull)()) = nullptr;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    /// The components that this one needs beside it.
    std::vector<Getter> requirements;

    /// Whether this class is `other` or derives from it, with no object to ask: `base` names described bases only.
    bool IsA(const TypeInfo& other) const { return throwNull && other.catchesNull && other.catchesNull(throwNull); }

    /// Takes the field over.
    void AddField(FieldInfo* field);

    /// Sets the fields that a JSON object has members for. Keys that begin with '$' are left to the caller.
    void Read(void* instance, JsonValue value, const ReadContext& context) const;
    /// Throws what `Read` would for a member of the wrong form, but needs no instance and runs none of its code.
    void Check(JsonValue value, const ReadContext& context) const;
    /// Writes a JSON object with the fields in the order they were listed, those of the base first.
    void Write(const void* instance, JsonWriter& writer) const;
    /// The same into an object that the caller has begun.
    void WriteFields(const void* instance, JsonWriter& writer) const;
    void Copy(void* instance, const void* original) const;
};

namespace detail {

/// Deduces the class whose `Describe` a class has: its own, or the one it inherits.
template <class T>
T* DescribedBy(void (*describe)(TypeBuilder<T>&));

template <class T>
concept Described = requires {
    DescribedBy(&T::Describe);
};

constexpr TypeInfo::Kind KindOf(const void*) {
    return TypeInfo::Kind::Record;
}
constexpr TypeInfo::Kind KindOf(const Asset*) {
    return TypeInfo::Kind::Asset;
}
constexpr TypeInfo::Kind KindOf(const Component*) {
    return TypeInfo::Kind::Component;
}
constexpr TypeInfo::Kind KindOf(const Transform*) {
    return TypeInfo::Kind::Transform;
}

template <class T>
bool IsA([[maybe_unused]] const Object& object) {
    if constexpr (std::same_as<T, Object>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
}

// A handler converts a thrown pointer to its base class as `dynamic_cast` would, and needs no object to do it: the
// pointers are thrown for that, and never leave the pair.
template <class T>
[[noreturn]] void ThrowNull() {
    throw static_cast<T*>(nullptr); // NOLINT(misc-throw-by-value-catch-by-reference)
}

template <class T>
bool CatchesNull(void (*throwNull)()) {
    try {
        throwNull();
    } catch (const T*) { // NOLINT(misc-throw-by-value-catch-by-reference)
        return true;
    } catch (...) {
    }
    return false;
}

template <class Derived, class Base>
void* ToBase(void* instance) {
    return static_cast<Base*>(static_cast<Derived*>(instance));
}

} // namespace detail

/// The description of `T`, built at first use. A class that adds no fields needs no `Describe` of its own.
template <class T>
const TypeInfo& TypeOf();

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : m_Type(type) {}

    /// Includes the fields and requirements of a base class.
    template <class B>
    TypeBuilder& Base() {
        m_Type.base = &TypeOf<B>();
        m_Type.toBase = &detail::ToBase<T, B>;
        return *this;
    }

    /// Adding this component to an object that has no `C` adds one before it.
    template <class C>
    TypeBuilder& Require() {
        m_Type.requirements.push_back(&TypeOf<C>);
        return *this;
    }

    /// `name` must be a literal. "Describe.h" lists the kinds that `V` can be.
    template <class V, class Owner>
    TypeBuilder& Field(std::string_view name, V Owner::*member);

    /// A field behind accessors. Without a setter it is written, and passed over when read.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter = nullptr);

private:
    TypeInfo& m_Type;
};

template <class T>
const TypeInfo& TypeOf() {
    static const Immortal<TypeInfo> info([] {
        TypeInfo type{.name = TypeName<T>(), .kind = detail::KindOf(static_cast<T*>(nullptr))};
        if constexpr (std::derived_from<T, Object>) {
            type.matches = &detail::IsA<T>;
            type.throwNull = &detail::ThrowNull<T>;
            type.catchesNull = &detail::CatchesNull<T>;
            if constexpr (std::is_default_constructible_v<T>) {
                type.create = []() -> Object* { return new T(); };
            }
        }
        if constexpr (detail::Described<T>) {
            using Describer = std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>;
            TypeBuilder<T> builder(type);
            if constexpr (std::same_as<Describer, T>) {
                T::Describe(builder);
            } else {
                builder.template Base<Describer>();
            }
        }
        return type;
    }());
    return *info;
}

/// Whether content may hold the key that begins with '$': "$type", "$enabled" and "$references", which the readers take
/// for themselves, or "$schema", which JSON editors add and every reader passes over. Any other is a mistake.
bool IsDollarKey(std::string_view key);

/// What is wrong with a key that begins with '$' and is none of those.
inline constexpr std::string_view k_DollarKeyRule =
    R"(no key but "$type", "$enabled", "$references" and "$schema" may begin with '$')";

/// The components and assets that content may name in "$type". Main thread only.
namespace TypeRegistry {

/// Registering a type again does nothing; a second type of the same name throws `KeyError`.
void Add(const TypeInfo& type);

template <class... Types>
void Register() {
    (Add(TypeOf<Types>()), ...);
}

/// Null when there is none.
const TypeInfo* Find(std::string_view name);

/// Every registered type, by name.
std::vector<const TypeInfo*> All();

/// The type that a JSON object names; throws `FormatError` unless it is registered and can be made.
const TypeInfo& TypeNamedIn(JsonValue object);

} // namespace TypeRegistry

} // namespace orrin::engine
