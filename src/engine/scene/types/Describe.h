#pragma once

// Include this where a `Describe` is written:
//
//     void Door::Describe(TypeBuilder<Door>& type) {
//         type.Base<Prop>().Require<BoxCollider>().Field("m_Hinge", &Door::m_Hinge);
//     }
//
// What a field can be, and how JSON spells it:
//
//     bool, integers, float, double, std::string    as they are
//     an enumeration                                its enumerator's name or its number; written as the number
//     a vector, half3                               [x, y, z]
//     Rect                                          [x, y, width, height]
//     quaternion                                    [x, y, z, w], or Euler angles in degrees [x, y, z]
//     Color, Color32                                "#RRGGBBAA", or [r, g, b, a] from 0 to 1
//     Bounds                                        {"center": [x, y, z], "extents": [x, y, z]}
//     Curve                                         {"keys": [[time, value, inTangent, outTangent]],
//                                                    "postWrap": "Loop"}
//     a record with a Describe                      an object
//     std::vector, std::array                       an array
//     a map with text keys                          an object
//     std::optional                                 null or the value
//     Ref<T>                                        a path from the template's root: "Panel/Title", "." for the
//                                                   root, "Panel/Title#Image" to choose among components
//     AssetRef<T>                                   the asset's key, or the asset itself: {"$type": "Name", ...}
//
// `orrin-content types` lists every registered type with its fields and their kinds.
//
// A missing member leaves a field at its default, and so does null where nothing above says otherwise.
// Specialise `Codec` to add a kind.

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/json/Json.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {

struct ReadContext {
    /// Content is read strictly: a member that no field has is an error. Files and servers may know more than we do.
    bool isStrict = false;
    AssetResolver findAsset;
    /// Answers the scene object at a path, or null.
    std::function<Object*(std::string_view path)> findObject;
    /// Set only by the content tool, which checks files without loading them. It is handed each reference to an asset,
    /// a key or the asset itself, with the type that the field takes, and every kind of reference then reads as empty.
    std::function<void(JsonValue reference, const TypeInfo& wanted)> noteReference;
};

/// Makes the asset that a JSON object with a "$type" describes, and finishes its loading.
AssetRef<Asset> ReadAsset(JsonValue value, const ReadContext& context, std::string name = {});

/// How one kind of value is read, written and copied.
template <class V>
struct Codec;

/// A base for the codec of a value that holds no references.
template <class V>
struct PlainCodec {
    static void Copy(V& value, const V& original) { value = original; }
};

/// Reads any kind of value, leaving it as it is for null.
template <class V>
void ReadValue(V& value, JsonValue json, const ReadContext& context) {
    if (!json.isNull()) {
        Codec<V>::Read(value, json, context);
    } else if constexpr (requires { value.reset(); }) {
        value.reset();
    }
}

namespace detail {

Object* ReadObjectReference(JsonValue json, const ReadContext& context, bool (*isWanted)(const Object&),
                            std::string_view wantedName);
AssetRef<Asset> ReadAssetReference(JsonValue json, const ReadContext& context, const TypeInfo& wanted);
[[noreturn]] void FailWrongType(JsonValue json, const Object& found, std::string_view wantedName);
void WriteReference(const Object* target, JsonWriter& writer);
void ExpectLength(JsonValue json, size_t length);

/// The counterpart of `original` in the clone that is being made; `original` itself when it is not part of that.
Object* CloneOf(Object* original);

template <class V>
concept CompiledValue = std::same_as<V, bool> || std::same_as<V, float> || std::same_as<V, double> ||
    std::same_as<V, std::string> || std::same_as<V, float2> || std::same_as<V, float3> || std::same_as<V, float4> ||
    std::same_as<V, double3> || std::same_as<V, int2> || std::same_as<V, bool2> || std::same_as<V, half3> ||
    std::same_as<V, quaternion> || std::same_as<V, Color> || std::same_as<V, Color32> || std::same_as<V, Rect> ||
    std::same_as<V, Bounds> || std::same_as<V, Curve>;

} // namespace detail

/// The codec of a value whose reading and writing are compiled once, in the library. A class of its own, since clang
/// takes no member of a constrained partial specialisation defined outside it.
template <class V>
struct CompiledCodec : PlainCodec<V> {
    static void Read(V& value, JsonValue json, const ReadContext& context);
    static void Write(const V& value, JsonWriter& writer);
};

template <detail::CompiledValue V>
struct Codec<V> : CompiledCodec<V> {};

template <class V>
requires(std::integral<V> && !detail::CompiledValue<V>) struct Codec<V> : PlainCodec<V> {
    static void Read(V& value, JsonValue json, const ReadContext&) {
        using Limits = std::numeric_limits<V>;
        if constexpr (Limits::is_signed) {
            value = static_cast<V>(json.AsInteger(Limits::min(), Limits::max()));
        } else {
            value = static_cast<V>(json.AsUnsigned(Limits::max()));
        }
    }

    static void Write(V value, JsonWriter& writer) {
        if constexpr (std::is_signed_v<V>) {
            writer.Integer(value);
        } else {
            writer.Unsigned(value);
        }
    }
};

template <class V>
requires std::is_enum_v<V>
struct Codec<V> : PlainCodec<V> {
    using Number = std::underlying_type_t<V>;

    static void Read(V& value, JsonValue json, const ReadContext& context) {
        if (json.kind() != JsonValue::Kind::Text) {
            Number number = 0;
            Codec<Number>::Read(number, json, context);
            value = static_cast<V>(number);
        } else if (const std::optional<V> named = ParseEnum<V>(json.AsText())) {
            value = *named;
        } else {
            json.Fail(std::string(TypeName<V>()) + " has no \"" + json.AsText() + '"');
        }
    }

    static void Write(V value, JsonWriter& writer) { Codec<Number>::Write(static_cast<Number>(value), writer); }
};

template <class V>
requires(detail::Described<V> && !std::derived_from<V, Object>) struct Codec<V> {
    static void Read(V& value, JsonValue json, const ReadContext& context) { TypeOf<V>().Read(&value, json, context); }
    static void Write(const V& value, JsonWriter& writer) { TypeOf<V>().Write(&value, writer); }
    static void Copy(V& value, const V& original) { TypeOf<V>().Copy(&value, &original); }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, JsonValue json, const ReadContext& context) {
        Codec<V>::Read(value.emplace(), json, context);
    }

    static void Write(const std::optional<V>& value, JsonWriter& writer) {
        value ? Codec<V>::Write(*value, writer) : writer.Null();
    }

    static void Copy(std::optional<V>& value, const std::optional<V>& original) {
        original ? Codec<V>::Copy(value.emplace(), *original) : value.reset();
    }
};

/// The codec of `std::vector` and `std::array`.
template <class List>
struct ListCodec {
    using Element = typename List::value_type;

    static void Read(List& list, JsonValue json, const ReadContext& context) {
        if constexpr (!k_CanResize) {
            detail::ExpectLength(json, list.size());
        }
        Fill(list, json.size(), [&](Element& element, size_t i) { ReadValue(element, json[i], context); });
    }

    static void Write(const List& list, JsonWriter& writer) {
        writer.BeginArray();
        for (const Element& element : list) {
            Codec<Element>::Write(element, writer);
        }
        writer.EndArray();
    }

    static void Copy(List& list, const List& original) {
        Fill(list, original.size(), [&](Element& element, size_t i) { Codec<Element>::Copy(element, original[i]); });
    }

private:
    static constexpr bool k_CanResize = requires(List list) { list.resize(0); };

    template <class Make>
    static void Fill(List& list, size_t count, Make make) {
        if constexpr (k_CanResize) {
            list.resize(count);
        }
        for (size_t i = 0; i < count; ++i) {
            Element element = Element();
            make(element, i);
            list[i] = std::move(element);
        }
    }
};

template <class V>
struct Codec<std::vector<V>> : ListCodec<std::vector<V>> {};

template <class V, size_t N>
struct Codec<std::array<V, N>> : ListCodec<std::array<V, N>> {};

/// Any map with text keys; `tsl::ordered_map` keeps the file's order.
template <class Map>
requires std::same_as<typename Map::key_type, std::string>
struct Codec<Map> {
    using Element = typename Map::mapped_type;

    static void Read(Map& map, JsonValue json, const ReadContext& context) {
        map.clear();
        json.ForEachMember([&](const std::string& key, JsonValue member) { ReadValue(map[key], member, context); });
    }

    static void Write(const Map& map, JsonWriter& writer) {
        writer.BeginObject();
        for (const auto& [key, element] : map) {
            writer.Key(key);
            Codec<Element>::Write(element, writer);
        }
        writer.EndObject();
    }

    static void Copy(Map& map, const Map& original) {
        map.clear();
        for (const auto& [key, element] : original) {
            Codec<Element>::Copy(map[key], element);
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, JsonValue json, const ReadContext& context) {
        ref = dynamic_cast<T*>(detail::ReadObjectReference(json, context, &detail::IsA<T>, TypeName<T>()));
    }

    static void Write(Ref<T> ref, JsonWriter& writer) { detail::WriteReference(ref.object(), writer); }

    static void Copy(Ref<T>& ref, Ref<T> original) { ref = dynamic_cast<T*>(detail::CloneOf(original.object())); }
};

template <class T>
struct Codec<AssetRef<T>> : PlainCodec<AssetRef<T>> {
    static void Read(AssetRef<T>& ref, JsonValue json, const ReadContext& context) {
        const AssetRef<Asset> asset = detail::ReadAssetReference(json, context, TypeOf<T>());
        ref = asset.As<T>();
        if (asset && !ref) {
            detail::FailWrongType(json, *asset, TypeName<T>());
        }
    }

    static void Write(const AssetRef<T>& ref, JsonWriter& writer) { detail::WriteReference(ref.asset(), writer); }
};

namespace detail {

template <class V, template <class...> class Template>
inline constexpr bool k_IsA = false;
template <class... A, template <class...> class Template>
inline constexpr bool k_IsA<Template<A...>, Template> = true;

/// The `T` of `Ref<T>` or `AssetRef<T>`.
template <class V>
struct Pointee;
template <class T, template <class> class Handle>
struct Pointee<Handle<T>> {
    using Type = T;
};

template <class V>
concept Sequence = k_IsA<V, std::vector> || requires {
    std::tuple_size<V>::value;
};

template <class V>
concept TextKeyedMap = requires {
    typename V::mapped_type;
}
&&std::same_as<typename V::key_type, std::string>;

/// "a Texture", "an Image".
inline std::string WithArticle(std::string_view name) {
    const bool isVowel = !name.empty() && std::string_view("AEIO").find(name.front()) != std::string_view::npos;
    return fmt::format("{} {}", isVowel ? "an" : "a", name);
}

template <class V>
std::string OneOf() {
    std::string names;
    for (const std::string_view name : k_Enumerators<V>) {
        if (!name.empty()) {
            names.append(names.empty() ? "one of " : ", ").append(name);
        }
    }
    return names.empty() ? "whole number" : names;
}

/// How content spells a value of this kind, as `FieldInfo::kind` says it.
template <class V>
std::string KindName() {
    if constexpr (std::same_as<V, bool>) {
        return "true or false";
    } else if constexpr (std::same_as<V, std::string>) {
        return "text";
    } else if constexpr (std::is_enum_v<V>) {
        return OneOf<V>();
    } else if constexpr (std::floating_point<V>) {
        return "number";
    } else if constexpr (std::integral<V>) {
        return "whole number";
    } else if constexpr (std::same_as<V, float2> || std::same_as<V, int2> || std::same_as<V, bool2>) {
        return "[x, y]";
    } else if constexpr (std::same_as<V, float3> || std::same_as<V, double3> || std::same_as<V, half3>) {
        return "[x, y, z]";
    } else if constexpr (std::same_as<V, float4>) {
        return "[x, y, z, w]";
    } else if constexpr (std::same_as<V, quaternion>) {
        return "[x, y, z, w], or Euler angles [x, y, z]";
    } else if constexpr (std::same_as<V, Color> || std::same_as<V, Color32>) {
        return "colour, \"#RRGGBBAA\" or [r, g, b, a]";
    } else if constexpr (std::same_as<V, Rect>) {
        return "[x, y, width, height]";
    } else if constexpr (std::same_as<V, Bounds>) {
        return "{center, extents}";
    } else if constexpr (std::same_as<V, Curve>) {
        return "curve, {keys, preWrap, postWrap}";
    } else if constexpr (k_IsA<V, std::optional>) {
        return fmt::format("{}, or null", KindName<typename V::value_type>());
    } else if constexpr (TextKeyedMap<V>) {
        return fmt::format("{{name: {}}}", KindName<typename V::mapped_type>());
    } else if constexpr (Sequence<V>) {
        return fmt::format("[{}, ...]", KindName<typename V::value_type>());
    } else if constexpr (k_IsA<V, Ref>) {
        return "path to " + WithArticle(TypeName<typename Pointee<V>::Type>());
    } else if constexpr (k_IsA<V, AssetRef>) {
        return "key of " + WithArticle(TypeName<typename Pointee<V>::Type>());
    } else {
        return std::string(TypeName<V>());
    }
}

template <class V>
void CheckValue([[maybe_unused]] JsonValue json, [[maybe_unused]] const ReadContext& context) {
    if constexpr (std::is_default_constructible_v<V>) {
        V value = V();
        ReadValue(value, json, context);
    }
}

/// The described record that a value of this kind is, or holds, as `FieldInfo::record` says it.
template <class V>
const TypeInfo* RecordOf() {
    if constexpr (k_IsA<V, std::optional>) {
        return RecordOf<typename V::value_type>();
    } else if constexpr (TextKeyedMap<V>) {
        return RecordOf<typename V::mapped_type>();
    } else if constexpr (Sequence<V>) {
        return RecordOf<typename V::value_type>();
    } else if constexpr (detail::Described<V> && !std::derived_from<V, Object>) {
        return &TypeOf<V>();
    } else {
        return nullptr;
    }
}

template <class T, class V>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string_view fieldName, V T::*member) : FieldInfo(fieldName), m_Member(member) {}

    void Read(void* owner, JsonValue value, const ReadContext& context) const override {
        ReadValue(static_cast<T*>(owner)->*m_Member, value, context);
    }

    void Check(JsonValue value, const ReadContext& context) const override { CheckValue<V>(value, context); }

    void Write(const void* owner, JsonWriter& writer) const override {
        Codec<V>::Write(static_cast<const T*>(owner)->*m_Member, writer);
    }

    void Copy(void* owner, const void* original) const override {
        Codec<V>::Copy(static_cast<T*>(owner)->*m_Member, static_cast<const T*>(original)->*m_Member);
    }

    std::string kind() const override { return KindName<V>(); }
    const TypeInfo* record() const override { return RecordOf<V>(); }

private:
    V T::*m_Member;
};

template <class T, class Getter, class Setter>
class PropertyField final : public FieldInfo {
public:
    PropertyField(std::string_view fieldName, Getter getter, Setter setter)
        : FieldInfo(fieldName), m_Getter(getter), m_Setter(setter) {}

    /// A setter that refuses the value, as a mesh refuses more coordinates than vertices, fails at this field.
    void Read(void* owner, JsonValue json, const ReadContext& context) const override {
        try {
            Change(owner, [&](auto& value) { ReadValue(value, json, context); });
        } catch (const FormatError&) {
            throw;
        } catch (const Error& error) {
            json.Fail(error.what());
        }
    }

    void Check([[maybe_unused]] JsonValue json, [[maybe_unused]] const ReadContext& context) const override {
        if constexpr (!std::is_null_pointer_v<Setter>) {
            CheckValue<V>(json, context);
        }
    }

    void Write(const void* owner, JsonWriter& writer) const override { Codec<V>::Write(Get(owner), writer); }

    void Copy(void* owner, const void* original) const override {
        Change(owner, [&](auto& value) { Codec<V>::Copy(value, Get(original)); });
    }

    std::string kind() const override {
        return std::is_null_pointer_v<Setter> ? fmt::format("{}, written only", KindName<V>()) : KindName<V>();
    }
    const TypeInfo* record() const override { return RecordOf<V>(); }

private:
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

    decltype(auto) Get(const void* owner) const { return std::invoke(m_Getter, *static_cast<const T*>(owner)); }

    template <class Edit>
    void Change([[maybe_unused]] void* owner, [[maybe_unused]] Edit edit) const {
        if constexpr (!std::is_null_pointer_v<Setter>) {
            V value = Get(owner);
            edit(value);
            std::invoke(m_Setter, *static_cast<T*>(owner), std::move(value));
        }
    }

    Getter m_Getter;
    Setter m_Setter;
};

} // namespace detail

template <class T>
template <class V, class Owner>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string_view name, V Owner::*member) {
    m_Type.AddField(new detail::MemberField<T, V>(name, member));
    return *this;
}

template <class T>
template <class Getter, class Setter>
TypeBuilder<T>& TypeBuilder<T>::Property(std::string_view name, Getter getter, Setter setter) {
    m_Type.AddField(new detail::PropertyField<T, Getter, Setter>(name, getter, setter));
    return *this;
}

} // namespace orrin::engine
