#include "AssetsTest.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/AssetSetLoader.h"
#include "core/assets/CustomDatas.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using DirectLoaders = AssetsTest;

struct Tuning : CustomDatas::CustomDataSingleton<Tuning> {
    void Init() override {
        CustomDataSingleton::Init();
        ++initCount;
    }

    int initCount = 0;
};

TEST_F(DirectLoaders, AReusedLoaderHearsOnlyItsOwnLoad) {
    const auto note = [&](IAssetLoader& loader) { heard.push_back(loader.GetResult<TextAsset>()->text()); };
    const auto first = AssetLoader<TextAsset>::Create("A");
    first->SetComplete(note);
    first->Release();
    first->Release();

    const auto second = AssetLoader<TextAsset>::Create("B");
    ASSERT_EQ(second, first);
    EXPECT_FALSE(second->GetResult<TextAsset>());
    second->SetComplete(note);
    ASSERT_TRUE(RunUntil([&] { return second->IsDone(); }));
    second->SetComplete(note);
    EXPECT_THAT(heard, ElementsAre("beta", "beta"));
    EXPECT_FALSE(second->GetResult<AssetSet>());

    const auto failed = AssetLoader<TextAsset>::Create("Nothing");
    ASSERT_NE(failed, second);
    EXPECT_TRUE(failed->IsDone());
    EXPECT_EQ(console.TakeErrors().size(), 1u);
    failed->Release();
    second->Release();
}

TEST_F(DirectLoaders, ASetServesTextsByNameAndCanForgetThem) {
    Publish({{"Empty.txt", ""},
             {"Old.json", R"({"$type": "AssetSet"})"},
             {"Set.json", R"({"$type": "AssetSet", "m_TotalAssets": ["B", null, "A", "Empty"]})"}});
    AssetSetLoader loader;
    loader.Init("Old", [&] { heard.push_back("old"); });
    loader.Init("Set", [&] { heard.push_back("set"); });
    EXPECT_FALSE(loader.GetNames());
    ASSERT_TRUE(RunUntil([&] { return loader.mLoaded(); }));
    EXPECT_THAT(heard, ElementsAre("set"));
    EXPECT_THAT(*loader.GetNames(), ElementsAre("B", "A", "Empty"));

    EXPECT_EQ(loader.GetTextString("Empty"), "");
    EXPECT_EQ(loader.GetTextString("B", true), "beta");
    EXPECT_EQ(loader.GetTextString("B"), std::nullopt);
    EXPECT_EQ(AsText(loader.GetTextData("A", true)), "alpha");
    EXPECT_FALSE(loader.ContainsAsset("A"));
    EXPECT_THROW(loader.GetTextData("A"), KeyError);
}

TEST_F(DirectLoaders, CustomDataIsInitialisedOnceWhenEveryKeyHasEnded) {
    const AssetRef<Tuning> first = MakeAsset<Tuning>();
    const AssetRef<Tuning> second = MakeAsset<Tuning>();
    PublishAsset("First", first);
    PublishAsset("Second", second);
    CustomDatas& datas = CustomDatas::Instance();
    datas.Create();
    datas.Init({"A", "B"});
    datas.Release();

    datas.Create();
    datas.Init({"Nothing", "First", "A", "Second"});
    EXPECT_FALSE(datas.GetCustomData<Tuning>());
    ASSERT_TRUE(RunUntil([&] { return datas.LoadDone(); }));
    EXPECT_EQ(console.TakeErrors().size(), 1u);
    EXPECT_EQ(datas.GetCustomData<Tuning>(), first);
    EXPECT_EQ(Tuning::Instance(), second);
    datas.Release();
    EXPECT_FALSE(Tuning::Instance());

    // These are in memory now, so they end inside the request.
    datas.Create();
    datas.Init({"First", "Second"});
    EXPECT_TRUE(datas.LoadDone());
    EXPECT_EQ(first->initCount, 2);
    datas.Init({});
    EXPECT_TRUE(datas.LoadDone());
}

} // namespace
} // namespace orrin::test
