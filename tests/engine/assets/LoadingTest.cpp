/*
 * Publishes small files and loads them back by key, checking what asset each becomes, how handles
 * share it and how failures are reported. A key is the file's path without its extensions, and a
 * name in brackets picks a part out of the loaded asset through IAssetParts. The fixture registers
 * Shelf, gathers the errors that reach the operation hook in failures, and publishes the common
 * content. Loads take frames to finish, so tests wait for them, whereas built-in resources come
 * back at once.
 */
#include "engine/assets/AssetKey.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/Locations.h"
#include "engine/assets/TextAsset.h"
#include "engine/gfx/decoders/Png.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/types/Describe.h"
#include "support/EngineTest.h"
#include "support/Publish.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Shelf : DataAsset, IAssetParts {
    std::vector<AssetRef<Asset>> items;

    // Returns the first item whose name matches, or null when none does, which surfaces as a key
    // without an asset. Data/Shelf[hello] reaches Texts/hello this way, because that asset is
    // named hello.
    AssetRef<Asset> FindPart(std::string_view name) override {
        const auto item = std::ranges::find(items, name, [](const auto& asset) { return asset->name(); });
        return item == items.end() ? nullptr : *item;
    }

    static void Describe(TypeBuilder<Shelf>& type) { type.Field("items", &Shelf::items); }
};

class Loading : public EngineTest {
protected:
    Loading() {
        TypeRegistry::Register<Shelf>();
        Operation::SetExceptionHook([this](const std::exception& error) { failures.emplace_back(error.what()); });
        Publish({{"Texts/hello.txt", "Hello"},
                 {"Texts/map.json", R"({"a": 1})"},
                 {"UI/Bag.template.json", R"({"children": [{"name": "Title"}]})"},
                 {"Data/Shelf.json", R"({"$type": "Shelf", "items": ["Texts/hello", "UI/Bag"]})"}});
    }

    std::vector<std::string> failures;
};

TEST_F(Loading, AFileBecomesTheAssetOfItsKind) {
    EXPECT_EQ(LoadNow<TextAsset>("Texts/map")->text(), R"({"a": 1})");
    // The template gives its root no name, so the root takes the file's.
    EXPECT_EQ(LoadNow<SceneTemplate>("UI/Bag")->root()->name(), "Bag");

    const AssetRef<Shelf> shelf = LoadNow<Shelf>("Data/Shelf");
    EXPECT_EQ(shelf->name(), "Shelf");
    EXPECT_THAT(shelf->items, ElementsAre(LoadNow("Texts/hello"), LoadNow("UI/Bag")));
    EXPECT_EQ(LoadNow<TextAsset>("Data/Shelf[hello]")->text(), "Hello");

    PublishAsset("Made/Text", MakeAsset<TextAsset>("made"));
    EXPECT_EQ(LoadNow<TextAsset>("Made/Text")->text(), "made");
}

TEST_F(Loading, ImagesMeshesShadersAndSpritesLoadByKey) {
    const std::vector<Color32> pixels(8, Color32{255, 0, 0, 255});
    // The triangle's buffer holds three positions of three 4-byte floats, 3 * 3 * 4 = 36 bytes,
    // matching both byteLength values; the accessor's count of 3 is the vertex count expected
    // below.
    Publish({
        {"Art/Sheet.png", std::string(AsText(EncodePng(pixels, {4, 2})))},
        {"Art/Icons.json",
         R"({"$type": "SpriteAtlas", "texture": "Art/Sheet", "sprites": [{"name": "coin", "rect": [2, 0, 2, 2]}]})"},
        {"Art/Flat.shader", "#pragma shader Test/Flat\n#include \"Tinted.glsl\"\n#pragma pass Unlit\n"},
        {"Art/Paint.json", R"({"$type": "Material", "shader": "Art/Flat"})"},
        {"Art/Triangle.gltf", R"({
            "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
            "bufferViews": [{"buffer": 0, "byteLength": 36}],
            "buffers": [{"byteLength": 36,
                "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]})"},
    });
    const AssetRef<Sprite> coin = LoadNow<Sprite>("Art/Icons[coin]");
    EXPECT_EQ(coin->rect().x, 2);
    EXPECT_EQ(coin->texture(), LoadNow("Art/Sheet"));
    EXPECT_EQ(coin->texture()->width(), 4);
    EXPECT_EQ(LoadNow<Material>("Art/Paint")->shader()->name(), "Test/Flat");
    EXPECT_EQ(LoadNow<Mesh>("Art/Triangle")->vertexCount(), 3);
}

TEST_F(Loading, LoadsOfAKeyShareOneAssetUntilTheLastIsReleased) {
    // Taken before the first load, so that the comparison after the last release shows whether the
    // asset itself is gone.
    const size_t objectCount = Object::liveCount();
    LoadHandle<TextAsset> first = Assets::Load<TextAsset>("Texts/hello");
    LoadHandle<Asset> second = Assets::Load("Texts/hello");
    EXPECT_FALSE(first.isDone());
    ASSERT_TRUE(RunUntil([&] { return first.isDone() && second.isDone(); }));
    EXPECT_EQ(first.result(), second.result());

    const LoadHandle<TextAsset> copy = first;
    // Copies of a handle share one claim, so releasing first also invalidates copy. second has a
    // claim of its own and keeps the asset loaded, which is why the next load has succeeded at
    // once.
    first.Release();
    EXPECT_FALSE(copy.isValid());
    EXPECT_FALSE(copy.result());
    EXPECT_TRUE(Assets::Load("Texts/hello").succeeded());

    second.Release();
    EXPECT_EQ(Operation::openCount(), 0);
    EXPECT_EQ(Object::liveCount(), objectCount);
    // Nothing holds the asset any more, so this load starts over and cannot be done yet.
    EXPECT_FALSE(Assets::Load("Texts/hello").isDone());
}

TEST_F(Loading, CallbacksRunInsideTheWaitAndNeverAfterRelease) {
    std::vector<std::string> calls;
    LoadHandle<TextAsset> released = Assets::Load<TextAsset>("Texts/hello");
    released.OnCompleted([&](const auto&) { calls.emplace_back("released"); });
    released.Release();

    LoadHandle<TextAsset> waited = Assets::Load<TextAsset>("Texts/hello");
    const LoadHandle<TextAsset> sharing = Assets::Load<TextAsset>("Texts/hello");
    waited.OnCompleted([&](const LoadHandle<TextAsset>& handle) {
        calls.push_back(handle.result()->text());
        // Releasing inside the callback drops the callbacks still due on this handle and makes the
        // wait return null. sharing holds its own claim and still gets the text.
        waited.Release();
    });
    waited.OnCompleted([&](const auto&) { calls.emplace_back("too late"); });
    EXPECT_FALSE(waited.WaitForCompletion());
    EXPECT_EQ(sharing.WaitForCompletion()->text(), "Hello");
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("Hello"));
}

TEST_F(Loading, BadRequestsAndBadContentFailTheHandleAndReachTheHook) {
    Publish({{"Bad/Syntax.json", "{"},
             {"Bad/Field.json", R"({"$type": "Shelf", "itmes": []})"},
             {"Bad/Dangling.json", R"({"$type": "Shelf", "items": ["Nowhere"]})"},
             {"Bad/Loop.json", R"({"$type": "Shelf", "items": ["Bad/Loop"]})"}});
    // Texts/hello exists but is a TextAsset. Bad/Loop lists itself, which must end in an error
    // rather than in endless loading.
    const std::pair<const char*, const char*> cases[] = {
        {"Nowhere", "no asset with the key"},
        {"Data/Shelf[nothing]", "no asset with the key"},
        {"Texts/hello", "not a Shelf"},
        {"Bad/Syntax", "Bad/Syntax.json"},
        {"Bad/Field", "Bad/Field.json: itmes"},
        {"Bad/Dangling", "Bad/Dangling.json: items[0]"},
        {"Bad/Loop", "lead back"},
    };
    for (const auto& [key, problem] : cases) {
        const LoadHandle<Shelf> handle = Assets::Load<Shelf>(key);
        EXPECT_FALSE(handle.WaitForCompletion());
        EXPECT_EQ(handle.status(), OperationStatus::Failed);
        EXPECT_THAT(handle.error(), HasSubstr(problem));
        // The hook must get exactly one report per case, with the handle's own text, even where a
        // nested item is at fault. The exchange empties the list for the next case.
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(handle.error()));
    }
}

TEST_F(Loading, BuiltInResourcesLoadAtOnceAndContentMayReferToThem) {
    PublishBuiltIn("Fonts/note.txt", "built in");
    PublishBuiltIn("Start.json", R"({"$type": "Shelf", "items": ["Fonts/note"]})");
    Publish("Data/Other.json", R"({"$type": "Shelf", "items": ["Fonts/note"]})");

    const AssetRef<Shelf> start = BuiltInResources::Load<Shelf>("Start");
    EXPECT_EQ(start->items, LoadNow<Shelf>("Data/Other")->items);
    EXPECT_EQ(BuiltInResources::Load<TextAsset>("Start[note]")->text(), "built in");
    EXPECT_FALSE(BuiltInResources::Find("Missing/thing"));
    // Find answers null instead of failing, also for a key that climbs with "..".
    EXPECT_FALSE(BuiltInResources::Find("../resources/Start"));
}

TEST_F(Loading, PlaceholdersAreReadAfresh) {
    std::string host = "a";
    Locations::SetPlaceholder("Host", [&] { return host; });
    // A name without a value stays in place without its braces, and an opening brace that is never
    // closed is left as it stands. The function is called at each Evaluate, so a changed host
    // shows in the next result.
    EXPECT_EQ(Locations::Evaluate("{Host}/{Other.Name}/{open"), "a/Other.Name/{open");
    host = "b";
    EXPECT_EQ(Locations::Evaluate("{Host}{Host}"), "bb");
}

} // namespace
} // namespace orrin::test
