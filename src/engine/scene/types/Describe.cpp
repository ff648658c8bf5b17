/*
 * Turns engine values into JSON and back, and resolves the references that JSON spells as text.
 * Each plain type has a `ReadCompiled` and `WriteCompiled` pair, which the `CompiledCodec` members
 * forward to; larger types are built from the pairs of their parts. Assets and scene objects are
 * looked up through the callbacks in `ReadContext`, and what does not fit fails at the JSON value
 * concerned.
 */
#include "engine/scene/types/Describe.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/scene/SceneCloner.h"

namespace orrin::engine {
namespace {

using Kind = JsonValue::Kind;

void ReadCompiled(bool& value, JsonValue json) {
    value = json.AsBool();
}

void WriteCompiled(bool value, JsonWriter& writer) {
    writer.Bool(value);
}

// Goes through the integral codec for its range limits. It serves the elements of `int2`, as a
// plain `int` field uses that codec directly.
void ReadCompiled(int& value, JsonValue json) {
    Codec<int>::Read(value, json, {});
}

void WriteCompiled(int value, JsonWriter& writer) {
    writer.Integer(value);
}

template <std::floating_point Real>
void ReadCompiled(Real& value, JsonValue json) {
    value = static_cast<Real>(json.AsNumber());
}

template <std::floating_point Real>
void WriteCompiled(Real value, JsonWriter& writer) {
    writer.Number(value);
}

void ReadCompiled(std::string& value, JsonValue json) {
    value = json.AsText();
}

void WriteCompiled(const std::string& value, JsonWriter& writer) {
    writer.Text(value);
}

// The scalar overloads have to stay above this template: for built-in element types, the call in
// the loop finds only what is declared before it.
template <int N, class T>
void ReadCompiled(glm::vec<N, T>& value, JsonValue json) {
    detail::ExpectLength(json, N);
    for (int i = 0; i < N; ++i) {
        ReadCompiled(value[i], json[i]);
    }
}

template <int N, class T>
void WriteCompiled(const glm::vec<N, T>& value, JsonWriter& writer) {
    writer.BeginArray();
    for (int i = 0; i < N; ++i) {
        WriteCompiled(value[i], writer);
    }
    writer.EndArray();
}

template <class Vector>
Vector ReadVector(JsonValue json) {
    Vector value{};
    ReadCompiled(value, json);
    return value;
}

/// For the records that are four floats and are spelt as a list of them.
template <class V>
concept FourFloats =
    std::same_as<V, quaternion> || std::same_as<V, Color> || std::same_as<V, Rect> || std::same_as<V, Curve::Key>;

// Copies the bits of the list straight into the record, so the order of the record's members is
// the order in JSON: a curve key of [0, 1, 0, 2] has time 0, value 1, inTangent 0 and outTangent
// 2. Reordering the members would change the meaning of existing content.
template <FourFloats V>
V ReadFourFloats(JsonValue json) {
    return std::bit_cast<V>(ReadVector<float4>(json));
}

template <FourFloats V>
void WriteCompiled(const V& value, JsonWriter& writer) {
    WriteCompiled(std::bit_cast<float4>(value), writer);
}

void ReadCompiled(half3& value, JsonValue json) {
    value = half3(ReadVector<float3>(json));
}

void WriteCompiled(half3 value, JsonWriter& writer) {
    WriteCompiled(static_cast<float3>(value), writer);
}

// The length picks the spelling: three numbers are Euler angles, anything else must be four
// components or fails in `ExpectLength`. Writing gives the four components.
void ReadCompiled(quaternion& value, JsonValue json) {
    value = json.size() == 3 ? FromEuler(ReadVector<float3>(json)) : ReadFourFloats<quaternion>(json);
}

void ReadCompiled(Color& value, JsonValue json) {
    if (json.kind() != Kind::Text) {
        // Three numbers get an alpha of 1, so [1, 0.5, 0] reads as [1, 0.5, 0, 1].
        value = json.size() == 3 ? ToColor(float4(ReadVector<float3>(json), 1)) : ReadFourFloats<Color>(json);
    } else if (const std::optional<Color> color = ParseColor(json.AsText())) {
        value = *color;
    } else {
        json.Fail("expected a colour such as \"#FF8000\"");
    }
}

// Reads by way of `Color`, so both types take the same spellings, though this one is written as
// text and `Color` as four numbers.
void ReadCompiled(Color32& value, JsonValue json) {
    Color color;
    ReadCompiled(color, json);
    value = ToColor32(color);
}

void WriteCompiled(Color32 value, JsonWriter& writer) {
    writer.Text(fmt::format("#{:02X}{:02X}{:02X}{:02X}", value.r, value.g, value.b, value.a));
}

void ReadCompiled(Rect& value, JsonValue json) {
    value = ReadFourFloats<Rect>(json);
}

void ReadCompiled(Bounds& value, JsonValue json) {
    value = {ReadVector<float3>(json.Get("center")), ReadVector<float3>(json.Get("extents"))};
}

void WriteCompiled(const Bounds& value, JsonWriter& writer) {
    writer.BeginObject();
    writer.Key("center");
    WriteCompiled(value.center, writer);
    writer.Key("extents");
    WriteCompiled(value.extents, writer);
    writer.EndObject();
}

// Shared by reading and writing, so that the two agree on the names.
constexpr std::pair<std::string_view, Curve::Wrap Curve::*> k_CurveWraps[] = {{"preWrap", &Curve::preWrap},
                                                                              {"postWrap", &Curve::postWrap}};

void ReadCompiled(Curve& value, JsonValue json) {
    // Drops the keys of a default curve, which the loop would otherwise append to.
    value = {};
    const JsonValue keys = json.Get("keys");
    for (size_t i = 0; i < keys.size(); ++i) {
        value.keys.push_back(ReadFourFloats<Curve::Key>(keys[i]));
    }
    // Equal times pass, so 0, 1, 1 is accepted while 0, 2, 1 fails.
    if (!std::ranges::is_sorted(value.keys, {}, &Curve::Key::time)) {
        keys.Fail("the keys must be in the order of their times");
    }
    for (const auto& [key, wrap] : k_CurveWraps) {
        // An absent or null wrap keeps the value that `Curve` starts with.
        if (const std::optional<JsonValue> member = json.Find(key)) {
            ReadValue(value.*wrap, *member, {});
        }
    }
}

void WriteCompiled(const Curve& value, JsonWriter& writer) {
    writer.BeginObject();
    writer.Key("keys");
    writer.BeginArray();
    for (const Curve::Key& key : value.keys) {
        WriteCompiled(key, writer);
    }
    writer.EndArray();
    for (const auto& [key, wrap] : k_CurveWraps) {
        writer.Key(key);
        Codec<Curve::Wrap>::Write(value.*wrap, writer);
    }
    writer.EndObject();
}

} // namespace

// The context goes unused because none of these types holds a reference.
template <class V>
void CompiledCodec<V>::Read(V& value, JsonValue json, const ReadContext&) {
    ReadCompiled(value, json);
}

template <class V>
void CompiledCodec<V>::Write(const V& value, JsonWriter& writer) {
    WriteCompiled(value, writer);
}

// The header only declares the codec's members, so each type in `detail::CompiledValue` needs an
// instantiation here; one added there alone would fail to link.
template struct CompiledCodec<bool>;
template struct CompiledCodec<float>;
template struct CompiledCodec<double>;
template struct CompiledCodec<std::string>;
template struct CompiledCodec<float2>;
template struct CompiledCodec<float3>;
template struct CompiledCodec<float4>;
template struct CompiledCodec<double3>;
template struct CompiledCodec<int2>;
template struct CompiledCodec<bool2>;
template struct CompiledCodec<half3>;
template struct CompiledCodec<quaternion>;
template struct CompiledCodec<Color>;
template struct CompiledCodec<Color32>;
template struct CompiledCodec<Rect>;
template struct CompiledCodec<Bounds>;
template struct CompiledCodec<Curve>;

AssetRef<Asset> ReadAsset(JsonValue value, const ReadContext& context, std::string name) {
    const TypeInfo& type = TypeRegistry::TypeNamedIn(value);
    if (type.kind != TypeInfo::Kind::Asset) {
        value.Get("$type").Fail(fmt::format("{} is not an asset", type.name));
    }
    const std::shared_ptr<Asset> asset = Asset::Adopt(static_cast<Asset*>(type.create()));
    asset->SetName(std::move(name));
    // The fields cast this untyped pointer back to the concrete type, so it has to be the address
    // of the whole object, which `dynamic_cast<void*>` gives even where the `Asset` base lies
    // elsewhere in it.
    type.Read(dynamic_cast<void*>(asset.get()), value, context);
    try {
        // Runs once the fields are filled in; a failure is reported at the asset's JSON.
        asset->FinishLoading();
    } catch (const std::exception& error) {
        value.Fail(error.what());
    }
    return asset.get();
}

// Splits the text at '#': "Panel/Title#Image" looks up the object "Panel/Title" and accepts only
// its component "Image". Without a mark the object itself is tried first, then its components in
// order, and the first that `isWanted` accepts is taken. It answers null only when content is
// merely being checked; otherwise a reference that finds nothing fails.
Object* detail::ReadObjectReference(JsonValue json, const ReadContext& context, bool (*isWanted)(const Object&),
                                    std::string_view wantedName) {
    const std::string_view text = json.AsText();
    if (context.noteReference) {
        return nullptr;
    }
    const size_t mark = text.find('#');
    auto* object = static_cast<SceneObject*>(context.findObject ? context.findObject(text.substr(0, mark)) : nullptr);
    if (!object) {
        json.Fail(fmt::format("there is no object at \"{}\"", text.substr(0, mark)));
    }

    if (mark != text.npos) {
        Component* named = object->GetComponent(text.substr(mark + 1)).get();
        if (named && isWanted(*named)) {
            return named;
        }
    } else if (isWanted(*object)) {
        return object;
    }
    // Skipped when a component was named, so a wrong name fails rather than falling back to
    // another component.
    for (int i = 0; mark == text.npos && i < object->componentCount(); ++i) {
        if (isWanted(*object->componentAt(i))) {
            return object->componentAt(i).get();
        }
    }
    json.Fail(fmt::format("there is no {} at \"{}\"", wantedName, text));
}

AssetRef<Asset> detail::ReadAssetReference(JsonValue json, const ReadContext& context, const TypeInfo& wanted) {
    // Comes before the inline case, so that checking hands over the description without making the
    // asset.
    if (context.noteReference) {
        context.noteReference(json, wanted);
        return nullptr;
    }
    if (json.kind() == Kind::Object) {
        return ReadAsset(json, context);
    }
    AssetRef<Asset> asset = context.findAsset ? context.findAsset(json.AsText()) : nullptr;
    if (!asset) {
        json.Fail(fmt::format("there is no asset \"{}\"", json.AsText()));
    }
    // `wanted` is not checked against the result here; the codec of `AssetRef` casts it and calls
    // `FailWrongType` on a mismatch.
    return asset;
}

void detail::FailWrongType(JsonValue json, const Object& found, std::string_view wantedName) {
    json.Fail(fmt::format("{} is not a {}", found.ToString(), wantedName));
}

// Only an empty reference has a written form; a set one throws, as no path or key is worked out
// from the target.
void detail::WriteReference(const Object* target, JsonWriter& writer) {
    if (target) {
        throw InvalidOperationError(fmt::format("A reference to {} cannot be written as JSON.", target->ToString()));
    }
    writer.Null();
}

void detail::ExpectLength(JsonValue json, size_t length) {
    if (json.size() != length) {
        json.Fail(fmt::format("expected {} elements, not {}", length, json.size()));
    }
}

Object* detail::CloneOf(Object* original) {
    return SceneCloner::CloneOf(original);
}

} // namespace orrin::engine
