/*
 * Checks how types that list their fields in a Describe are written to JSON, read back, cloned and
 * loaded as part of templates and scenes. The plain structs at the top go straight through ToJson
 * and FromJson, while Wiring, Palette and Probe are created by their "$type" name and so must be
 * registered first, which the AuthoredTypes fixture does. Palette writes its hooks to the same
 * trace as Probe, so one string shows the order of events across components and assets. Tests that
 * compare the trace take it in steps, as each TakeTrace also empties it.
 */
#include <map>

#include <fmt/format.h>
#include <tsl/ordered_map.h>

#include "engine/io/InputLimits.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/types/JsonMapper.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap between the values shows whether a mood is written by its number, 5, or by its position
// in the list.
enum class Mood { Calm, Angry = 5 };

// Covers a computed property beside plain fields. The property has a getter and no setter, so a
// "kind" in the input cannot change what is written.
struct Record {
    static void Describe(TypeBuilder<Record>& type) {
        type.Property("kind", [](const Record&) { return std::string("record"); })
            .Field("id", &Record::id)
            .Field("name", &Record::name)
            .Field("level", &Record::level)
            .Field("mood", &Record::mood)
            .Field("scores", &Record::scores);
    }

    uint64_t id = 0;
    std::string name;
    // Differs from zero so that a key absent from the input can be seen to leave the default
    // alone.
    int16_t level = 3;
    Mood mood = Mood::Calm;
    // Keeps the order of insertion, which lets a test expect "z" before "a" in the output. A
    // sorted map would swap them.
    tsl::ordered_map<std::string, std::vector<float>> scores;
};

class Palette : public DataAsset {
public:
    static void Describe(TypeBuilder<Palette>& type) { type.Field("tint", &Palette::tint); }

    Color tint;

private:
    void OnEnabled() override { Trace() += "palette:enable "; }
    void OnDisabled() override { Trace() += "palette:disable "; }
};

/// A field of each kind that a `Describe` can list, with values at the edges of what they hold.
struct EveryKind {
    static void Describe(TypeBuilder<EveryKind>& type) {
        type.Field("flag", &EveryKind::flag)
            .Field("small", &EveryKind::small)
            .Field("large", &EveryKind::large)
            .Field("real", &EveryKind::real)
            .Field("precise", &EveryKind::precise)
            .Field("text", &EveryKind::text)
            .Field("mood", &EveryKind::mood)
            .Field("point", &EveryKind::point)
            .Field("position", &EveryKind::position)
            .Field("plane", &EveryKind::plane)
            .Field("far", &EveryKind::far)
            .Field("cell", &EveryKind::cell)
            .Field("axes", &EveryKind::axes)
            .Field("packed", &EveryKind::packed)
            .Field("rotation", &EveryKind::rotation)
            .Field("tint", &EveryKind::tint)
            .Field("tint32", &EveryKind::tint32)
            .Field("area", &EveryKind::area)
            .Field("bounds", &EveryKind::bounds)
            .Field("curve", &EveryKind::curve)
            .Field("record", &EveryKind::record)
            .Field("list", &EveryKind::list)
            .Field("pair", &EveryKind::pair)
            .Field("map", &EveryKind::map)
            .Field("maybe", &EveryKind::maybe)
            .Field("nothing", &EveryKind::nothing)
            .Field("link", &EveryKind::link)
            .Field("palette", &EveryKind::palette);
    }

    // The values from here on are limits, non-finite numbers and empty references, so that a loss
    // in either direction of the mapping changes the text when it is written again.
    bool flag = true;
    int8_t small = INT8_MIN;
    uint64_t large = UINT64_MAX;
    float real = std::numeric_limits<float>::infinity();
    double precise = -std::numeric_limits<double>::infinity();
    // Holds quotes, a line break, a backslash and characters outside ASCII, which the writer must
    // escape or pass on unharmed.
    std::string text = "\"引号\"\n\\";
    Mood mood = Mood::Angry;
    float2 point{std::numeric_limits<float>::quiet_NaN(), -0.0f};
    // The product exceeds the largest float, about 3.4e38, and becomes infinity. The next
    // component is the smallest positive float, which is lost if denormals are flushed to zero.
    float3 position{1e38f * 10, std::numeric_limits<float>::denorm_min(), 1};
    float4 plane{std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity(), 0, 1};
    double3 far{1e300, -1e-300, std::numeric_limits<double>::quiet_NaN()};
    int2 cell{INT32_MIN, INT32_MAX};
    bool2 axes{true, false};
    // 70000 is beyond 65504, the largest finite half, so the first two components start out of
    // range.
    half3 packed{float3(70000, -70000, 0.5f)};
    quaternion rotation{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1};
    Color tint{std::numeric_limits<float>::infinity(), 0, 0, 1};
    Color32 tint32{1, 2, 3, 4};
    Rect area{0, 0, std::numeric_limits<float>::infinity(), 1};
    Bounds bounds{{0, 0, 0}, float3(std::numeric_limits<float>::infinity())};
    Curve curve{{{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 2, std::numeric_limits<float>::quiet_NaN(), 0}},
                Curve::Wrap::Loop,
                Curve::Wrap::PingPong};
    Record record{.id = 7, .scores = {{"a", {std::numeric_limits<float>::infinity()}}}};
    std::vector<float> list{-std::numeric_limits<float>::infinity(), 1e-45f};
    std::array<double, 2> pair{std::numeric_limits<double>::quiet_NaN(), 0.1};
    std::map<std::string, float> map{{"nan", std::numeric_limits<float>::quiet_NaN()}};
    std::optional<float> maybe = std::numeric_limits<float>::infinity();
    std::optional<int> nothing;
    Ref<Object> link;
    AssetRef<Palette> palette;
};

// Adds nothing to Transform but a type of its own, by which the tests tell whether an object's
// transform was replaced or cloned as the right class.
class WideTransform : public Transform {};

// Puts a reference inside a struct inside a list, so that resolving and cloning have to descend
// into nested values to find it.
struct Link {
    static void Describe(TypeBuilder<Link>& type) { type.Field("to", &Link::to); }

    Ref<Object> to;
};

// Requires a Probe and a special transform, and refers to objects and an asset in its fields.
// Adding one to an object therefore brings the other two along.
class Wiring : public Component {
public:
    static void Describe(TypeBuilder<Wiring>& type) {
        type.Require<Probe>()
            .Require<WideTransform>()
            .Field("probe", &Wiring::probe)
            .Field("links", &Wiring::links)
            .Field("palette", &Wiring::palette);
    }

    Ref<Probe> probe;
    std::vector<Link> links;
    AssetRef<Palette> palette;
    // Left out of Describe on purpose of the clone test: a clone starts with 0 here whatever the
    // original holds.
    int runTimeState = 0;
};

class AuthoredTypes : public EngineTest {
protected:
    // Registers the types that the JSON below names. WideTransform is not among them, as it is
    // reached only through the Require in Wiring.
    AuthoredTypes() { TypeRegistry::Register<Probe, Wiring, Palette>(); }
};

TEST(JsonMapper, WritesInListedOrderAndReadsLeniently) {
    // The input starts with a byte order mark, has an unknown key, a null and no "level", and none
    // of these is an error. The id is the largest uint64_t, which a detour through double would
    // round.
    const auto record = FromJson<Record>(
        "\xEF\xBB\xBF"
        R"({"scores": {"z": [0.1, 2], "a": []}, "new": 1, "mood": "Angry",
                                             "name": null, "kind": "other", "id": 18446744073709551615})");
    EXPECT_EQ(ToJson(*record), R"({"kind":"record","id":18446744073709551615,"name":"","level":3,"mood":5,)"
                               R"("scores":{"z":[0.1,2.0],"a":[]}})");

    // An empty text, blanks and null all mean that there is no record, which is reported by an
    // empty optional and not by an exception.
    for (const char* nothing : {"", " \n", "null"}) {
        EXPECT_FALSE(FromJson<Record>(nothing));
    }
    // 40000 is beyond the 32767 of an int16_t, and the last text nests 100000 arrays, which has to
    // end in a FormatError and not in an exhausted stack.
    for (const std::string& bad : std::vector<std::string>{"{", "[]", R"({"level": 40000})", R"({"id": -1})",
                                                           R"({"level": 1.5})", std::string(100000, '[')}) {
        EXPECT_THROW(FromJson<Record>(bad), FormatError) << bad.substr(0, 20);
    }
}

TEST(JsonDocument, TooManyValuesAreRefusedBeforeTheTextIsParsed) {
    // Some MiB of empty objects, which parsed would take tens of bytes each.
    std::string objects = "[";
    for (uint64_t i = 0; i < k_MaxJsonValues / 2; ++i) {
        objects += "{},";
    }
    objects += "{}]";
    // Read after the text is built, so that the memory of the text itself does not count against
    // the slack of 16 MiB.
    const size_t peak = PeakResidentBytes();
    EXPECT_THAT([&] { JsonDocument(objects, "a.json"); },
                ThrowsMessage<FormatError>(
                    fmt::format("a.json: more than the {} values that such a JSON text may hold", k_MaxJsonValues)));
    constexpr size_t k_Slack = 16 << 20;
    EXPECT_LT(PeakResidentBytes(), peak + k_Slack);
    // Commas inside texts are no values.
    EXPECT_EQ(JsonDocument(R"(")" + std::string(k_MaxJsonValues, ',') + R"(")").root().AsText().size(),
              k_MaxJsonValues);
}

TEST(JsonDocument, ARepeatedKeyKeepsItsPlaceAndTakesTheLastValueInObjectsOfAnySize) {
    // With size 3 the text is k0, k1, k2, then k1 and k0 again. Three keys must remain in their
    // first order, and the repeats may even change the type of a value.
    for (const int size : {3, 100}) {
        std::string text = "{";
        for (int i = 0; i < size; ++i) {
            text += fmt::format(R"("k{}": {}, )", i, i);
        }
        const JsonDocument document(text + R"("k1": "again", "k0": [true]})");
        std::vector<std::string> keys;
        document.root().ForEachMember([&](const std::string& key, JsonValue) { keys.push_back(key); });
        ASSERT_EQ(keys.size(), size);
        EXPECT_EQ(keys.front() + keys[1] + keys.back(), fmt::format("k0k1k{}", size - 1));
        EXPECT_EQ(document.root().Get("k1").AsText(), "again");
        EXPECT_TRUE(document.root().Get("k0")[0].AsBool());
        EXPECT_EQ(document.root().Get("k2").AsInteger(), 2);
    }
}

TEST(JsonMapper, ReadsBackWhatItWritesOfEveryKindOfFieldNonFiniteNumbersToo) {
    const std::string written = ToJson(EveryKind());
    const EveryKind read = FromJson<EveryKind>(written, "written.json").value();
    // Compares texts and not structs, because a NaN is unequal to itself and would fail a
    // comparison by value.
    EXPECT_EQ(ToJson(read), written);
    EXPECT_EQ(read.real, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(read.point.x));
    EXPECT_EQ(read.packed, EveryKind().packed);
    EXPECT_EQ(read.curve.keys.at(0).outTangent, std::numeric_limits<float>::infinity());
    EXPECT_THAT(written, HasSubstr(R"("far":[1e+300,-1e-300,"NaN"])"));
    EXPECT_THAT([] { FromJson<EveryKind>(R"({"real": "Infinite"})"); },
                ThrowsMessage<FormatError>("JSON: real: expected a number, not a text"));
}

TEST_F(AuthoredTypes, ACloneFollowsInnerReferencesAndSharesTheRest) {
    const AssetRef<SceneTemplate> source = ParseTemplate(R"({
        "name": "root", "transform": {"position": [1, 2, 3]},
        "children": [{"name": "child", "components": [{"$type": "Probe", "$enabled": false}]}],
        "components": [{"$type": "Wiring", "probe": "child", "links": [{"to": "."}, {"to": "child#Transform"}],
                        "palette": {"$type": "Palette", "tint": "#F00"}}]
    })");
    const Ref<SceneObject> outside = SceneObject::Create();
    const Ref<Wiring> original = source->root()->GetComponent<Wiring>();
    // These two changes are made after parsing: a reference to an object outside the cloned tree,
    // and a state that Describe does not list.
    original->links.push_back({outside});
    original->runTimeState = 7;
    // Parsing a template enables its assets but wakes none of its components.
    EXPECT_EQ(TakeTrace(), "palette:enable ");

    const Ref<SceneObject> clone = source->root()->Clone(outside->transform());
    // The root has a Probe because Wiring requires one. The child's Probe is disabled, so it wakes
    // without an enable.
    EXPECT_EQ(TakeTrace(), "root(Clone):wake root(Clone):enable child:wake ");
    const Ref<Wiring> wiring = clone->GetComponent<Wiring>();
    const Ref<Transform> child = clone->transform()->Find("child");
    EXPECT_EQ(wiring->probe, child->GetComponent<Probe>());
    EXPECT_EQ(wiring->links[0].to, clone);
    EXPECT_EQ(wiring->links[1].to, child);
    EXPECT_EQ(wiring->links[2].to, outside);
    EXPECT_EQ(wiring->palette, original->palette);
    EXPECT_EQ(wiring->runTimeState, 0);
    EXPECT_TRUE(clone->transform().As<WideTransform>());
    // The child has no offset of its own and the outer parent stands at the origin, so this is the
    // position of the cloned root.
    EXPECT_EQ(child->position(), float3(1, 2, 3));

    // The palette is shared and not copied, so destroying it through the original leaves the clone
    // with a dead reference.
    original->palette->Destroy();
    EXPECT_EQ(TakeTrace(), "palette:disable ");
    EXPECT_THROW(wiring->palette->name(), NullReferenceError);
}

TEST_F(AuthoredTypes, RequiredComponentsComeFirstAndATransformIsReplacedInPlace) {
    const Ref<SceneObject> object = SceneObject::Create("object");
    const Ref<SceneObject> child = SceneObject::Create("child", object->transform());
    // Child and position are set before the transform is replaced, so the checks below show that
    // the new one takes over both.
    object->transform()->SetPosition({0, 5, 0});

    const Ref<Wiring> wiring = object->AddComponent<Wiring>();
    EXPECT_EQ(object->componentAt(0)->typeName(), "WideTransform");
    EXPECT_EQ(object->componentAt(1)->typeName(), "Probe");
    EXPECT_EQ(object->componentAt(2), wiring);
    EXPECT_EQ(Scene::Find("/object/child"), child);
    EXPECT_EQ(child->transform()->position(), float3(0, 5, 0));
}

TEST_F(AuthoredTypes, BadContentNamesTheFileAndTheFieldAndLeavesNothingBehind) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"$type": "Nope"})", "$type: there is no type \"Nope\""},
        {R"({"$type": "Palette"})", "$type: Palette cannot be used as a component"},
        {R"({"$type": "Wiring", "porbe": "."})", "porbe: Wiring has no such field"},
        {R"({"$type": "Wiring", "$enabeld": false})",
         R"($enabeld: no key but "$type", "$enabled", "$references" and "$schema")"},
        {R"({"$type": "Wiring", "links": 3})", "links: expected an array, not a number"},
        {R"({"$type": "Wiring", "links": [{"to": "x"}]})", "links[0].to: there is no object at \"x\""},
        {R"({"$type": "Wiring", "probe": "."})", "probe: there is no Probe at \".\""},
        {R"({"$type": "Wiring", "palette": "Gone"})", "palette: there is no asset \"Gone\""},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(
            [&] { ParseTemplate(R"({"children": [{"components": [)" + bad.first + "]}]}"); },
            ThrowsMessage<FormatError>(HasSubstr(std::string("test.json: children[0].components[0].") + bad.second)));
        // The template had already begun to be built when the error arose, so this fails if any
        // object of it is left alive.
        EXPECT_EQ(Object::liveCount(), 0);
    }
}

TEST_F(AuthoredTypes, LoadingASceneSparesOnlyTheSurvivors) {
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->survivesSceneLoads = true;
    // The content is refused before the running scene is touched, so even an object that would not
    // survive a load is still there.
    EXPECT_THROW(Scene::Load(JsonDocument(R"({"objects": [{"colour": 1}]})").root()), FormatError);
    EXPECT_TRUE(old);

    // "a" refers to "b", which comes later in the list, so references can be resolved only once
    // all objects exist.
    Scene::Load(JsonDocument(R"({"objects": [{"name": "a", "components": [{"$type": "Wiring", "probe": "b"}]},
                                             {"name": "b", "components": [{"$type": "Probe"}]}]})")
                    .root());
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Scene::FindFirst<Wiring>()->probe->isActiveAndEnabled());
}

} // namespace
} // namespace orrin::test
