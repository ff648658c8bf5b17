/*
 * Checks read-only arrays, a keyed cache that asks a getter for what it lacks, and a model read
 * from JSON. The arrays are tested mainly at their edges: bad indexes, empty contents and NAN. The
 * bridges are singletons, so getters and answers outlast a single call, and the order of Init, Get
 * and Clear decides the result.
 */
#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpBindModel.h"
#include "core/schema/ScpIcon.h"
#include "core/schema/ScpLanguage.h"
#include "engine/scene/types/JsonMapper.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ReadOnlyArray, BadIndexShowsTheContents) {
    const ReadOnlyArray<uint32_t> list = {1, 2, 3};
    EXPECT_THAT([&] { list[-1]; }, ThrowsMessage<IndexOutOfRangeError>(
                                       StrEq("ReadOnlyArray index out of range! index=-1 array value is [1*2*3]")));
    EXPECT_THROW(list[3U], IndexOutOfRangeError);
    EXPECT_THAT(list.AsSpan(1), ElementsAre(2, 3));
    EXPECT_THROW(list.AsSpan(4), ArgumentOutOfRangeError);
    // An empty array gives an empty span for a start that throws on the filled one, but indexing
    // it still throws.
    EXPECT_TRUE(ReadOnlyArray<ScpIcon>().AsSpan(4).empty());
    EXPECT_THROW(ReadOnlyArray<ScpIcon>()[0], IndexOutOfRangeError);

    const ReadOnlyArray2D<int> rows = {{1, 2}, {}, {3}};
    EXPECT_THAT([&] { rows[3]; }, ThrowsMessage<IndexOutOfRangeError>(
                                      StrEq("ReadOnlyArray2D index out of range! index=3 array value is [1*2||3]")));
}

TEST(ReadOnlyArray, EqualsByIdentityAndSearchesByValue) {
    const ReadOnlyArray<float> list = {1, NAN};
    // A copy is equal by sharing its storage; a comparison by value would fail on NAN. ToArray
    // makes new storage with the same numbers, hence unequal, while two empty ones count as equal.
    // Contains finds NAN, which == would not.
    EXPECT_TRUE(list.Equals(ReadOnlyArray<float>(list)));
    EXPECT_FALSE(list.Equals(list.ToArray()));
    EXPECT_TRUE(ReadOnlyArray<float>().Equals(std::vector<float>()));
    EXPECT_TRUE(list.Contains(NAN));
    EXPECT_FALSE(list.Contains(2));
}

TEST(ReadOnlyArray2D, PairsTwoColumnsOfOneLength) {
    const ReadOnlyArray<std::string> names = {"a", "b"};
    EXPECT_EQ(ReadOnlyArray2D<std::string>(names, {"x", "y"}).ToString(), "a*x|b*y");
    EXPECT_THROW(ReadOnlyArray2D<std::string>(names, {}), InvalidOperationError);
}

TEST(SchemaBridge, KeepsEveryAnswerUntilItIsCleared) {
    auto& icons = SchemaBridge_UKey<ScpIcon>::Instance();
    std::vector<uint32_t> asked;
    const auto getterFor = [&](const std::string& atlas) {
        return [&asked, atlas](uint32_t key, ScpIcon& icon) {
            asked.push_back(key);
            icon = {key, atlas, "gold"};
            return key != 0;
        };
    };
    // Without a getter the answer is invalid but not remembered, for the same key works after
    // Init. This needs a bridge that has not been given a getter before.
    EXPECT_FALSE(icons.Get(5).IsVaild);
    for (const char* atlas : {"Items", "Other"}) {
        icons.Init(getterFor(atlas));
        EXPECT_EQ(icons.Get(5).Value.GetAssetKey(), "Atlas/Items[gold]");
        EXPECT_FALSE(icons.Get(0).IsVaild);
    }
    // Key 5 and key 0 are asked once each. The failure for 0 is kept like a success, and the
    // second Init leaves old answers alone, so Other never shows.
    EXPECT_THAT(asked, ElementsAre(5, 0));

    icons.Clear();
    // Clear drops the getter along with the answers.
    EXPECT_FALSE(icons.Get(5).IsVaild);
    icons.Init(getterFor(""));
    EXPECT_EQ(icons.Get(5).Value.GetAssetKey(), "gold");
}

TEST(SchemaBridge, NeverAsksForAnEmptyText) {
    auto& texts = SchemaBridge_SKey<ScpLanguage>::Instance();
    texts.Init([](std::string_view key, ScpLanguage& text) {
        text.Value = std::string(key) + "!";
        return true;
    });
    // The getter accepts whatever key it is given, so this refusal comes from the bridge itself.
    EXPECT_FALSE(texts.Get("").IsVaild);
    EXPECT_EQ(texts.Get("Hello").Value.Value, "Hello!");
}

TEST(ScpBindModel, ComesFromJsonAndHasAPoseForEveryChild) {
    const std::string json = R"({"KEY":7,"ModelId":[1,2],"EffectId":[],"BindPoints":["Hand","Head"],)"
                             R"("Scale":[[2,2]],"Position":[[1,2,3],null],"Rotation":[[0,90,0]]})";
    const ScpBindModel binding = *FromJson<ScpBindModel>(ToJson(*FromJson<ScpBindModel>(json)));
    EXPECT_EQ(binding.BindPoints[1], "Head");
    EXPECT_EQ(binding.GetPosition(0), float3(1, 2, 3));
    // An index outside the rows gives the neutral pose: zero position, scale one, no rotation. A
    // row that exists but is too short throws instead, as [2,2] does for GetScale(0).
    EXPECT_EQ(binding.GetPosition(2), float3(0));
    EXPECT_EQ(binding.GetScale(-1), float3(1));
    EXPECT_THROW(binding.GetScale(0), IndexOutOfRangeError);
    // A turn of 90 degrees about y carries the z axis onto the x axis.
    EXPECT_THAT(binding.GetRotation(0) * float3(0, 0, 1), IsNear({1, 0, 0}));
    EXPECT_EQ(binding.GetRotation(1), quaternion());
}

} // namespace
} // namespace orrin::test
