#include "AssetsTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using TextHandler = AssetHandlerPtr<TextAsset>;

class AssetCache : public AssetsTest {
protected:
    TextHandler Load(const std::string& key, AssetCallback<TextAsset> callback) {
        return assets.LoadAsset<TextAsset>(key, k_Group, std::move(callback));
    }

    /// Notes "tag:text" when it is answered.
    TextHandler Load(const std::string& key, const std::string& tag = "") {
        return Load(key, [this, tag](const TextHandler& handler) {
            heard.push_back(tag + ":" + (handler->mAsset() ? handler->mAsset()->text() : "none"));
        });
    }

    TextHandler Loaded(const std::string& key) {
        TextHandler handler = assets.LoadAsset<TextAsset>(key, k_Group);
        handler->ServeNow();
        assets.Update();
        return handler;
    }
};

TEST_F(AssetCache, RequestsShareOneLoadAndAreAnsweredInOrderByAPass) {
    const TextHandler first = Load("A", "1");
    const TextHandler dropped = Load("A", "2");
    Load("A", "3");
    dropped->Release();
    EXPECT_EQ(Operation::openCount(), 1);
    EXPECT_EQ(assets.GetLoadingAssetCount(k_Mask), 1);
    EXPECT_EQ(assets.GetLoadingAssetCount(~k_Mask), 0);

    first->WaitForCompletion(false);
    first->WaitForCompletion(true);
    EXPECT_THAT(heard, IsEmpty());
    assets.Update();
    EXPECT_THAT(heard, ElementsAre("1:alpha", "3:alpha"));
    EXPECT_EQ(first->mAssetOwner()->RefCount(), 2);
    EXPECT_EQ(assets.GetLoadingAssetCount(k_Mask), 0);

    const TextHandler late = Load("A", "4");
    EXPECT_FALSE(late->IsLoadDone());
    late->WaitForCompletion(true);
    EXPECT_EQ(heard.back(), "4:alpha");
}

TEST_F(AssetCache, AnUnreferencedAssetStaysForTheDelayUnlessItIsSentAway) {
    Loaded("A")->Release();
    Play(4.9f);
    EXPECT_TRUE(IsCached("A"));
    Play(0.2f);
    EXPECT_FALSE(IsCached("A"));

    Loaded("A")->Release(true);
    EXPECT_EQ(Operation::openCount(), 0);

    const TextHandler held = Loaded("B");
    Loaded("A")->Release();
    assets.UnloadUnusedAssets(~k_Mask, true);
    EXPECT_TRUE(IsCached("A"));
    assets.UnloadUnusedAssets(k_Mask, false);
    EXPECT_FALSE(IsCached("A"));
    EXPECT_TRUE(IsCached("B"));
}

TEST_F(AssetCache, AFailureIsRememberedForTheDelayAndItsHandlerOutlivesIt) {
    const TextHandler failed = Load("Late", "1");
    group().mProvider.GetAssetDic().at("Late")->UnloadTime = OrrinTime::realtimeSinceStartup + 1;
    assets.Update();
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Late")));
    Publish("Late.txt", "here");
    Load("Late", "2")->WaitForCompletion(true);
    EXPECT_THAT(heard, ElementsAre("1:none"));

    Play(1.1f);
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("资源未完全释放！ key=Late")));
    const TextHandler again = Load("Late", "3");
    again->WaitForCompletion(true);
    failed->Release(true);
    EXPECT_THAT(heard, ElementsAre("1:none", "2:none", "3:here"));
    EXPECT_EQ(again->mAssetOwner()->RefCount(), 1);
}

TEST_F(AssetCache, ARetryFromAFailedCallbackIsAnsweredInALaterPass) {
    assets.ConfigGroupRule(k_Group, AssetRuleType::UI, false, 1, 1, 5, 5);
    Load("Nothing", [&](const TextHandler& handler) {
        handler->Release();
        Load("Nothing", "retry");
    });
    assets.Update();
    EXPECT_THAT(heard, IsEmpty());
    assets.Update();
    EXPECT_THAT(heard, ElementsAre("retry:none"));
    EXPECT_EQ(console.TakeErrors().size(), 1u);
}

TEST_F(AssetCache, AKeyCachedAsAnotherClassIsRefusedAtOnce) {
    Loaded("A");
    bool gotNull = false;
    EXPECT_FALSE(assets.LoadAsset<Asset>("A", k_Group, [&](const auto& handler) { gotNull = !handler; }));
    EXPECT_TRUE(gotNull);
    EXPECT_THROW(assets.LoadAsset<Asset>("A", AssetType::TypeMax), IndexOutOfRangeError);
}

TEST_F(AssetCache, ACallbackMayDestroyItsAssetAndLoadItAgain) {
    TextHandler again;
    const TextHandler first = Load("A", [&](const TextHandler& handler) {
        handler->Release(true);
        assets.UnloadUnusedAssets(k_Mask, true);
        again = Load("A", "again");
    });
    first->WaitForCompletion(false);
    assets.Update();
    ASSERT_EQ(again, first);
    EXPECT_TRUE(IsCached("A"));
    again->ServeNow();
    EXPECT_THAT(heard, ElementsAre("again:alpha"));
}

TEST_F(AssetCache, RequestsBehindAThrowingCallbackAreServedByTheNextPass) {
    Load("A", [](const TextHandler&) { throw Error("Boom"); });
    Load("A", "behind")->WaitForCompletion(false);
    EXPECT_THROW(assets.Update(), Error);
    assets.Update();
    EXPECT_THAT(heard, ElementsAre("behind:alpha"));
}

TEST_F(AssetCache, AGroupCanCompleteAtTheFrameEndWhereEachIsGuarded) {
    EXPECT_FALSE(assets.GetAssetRule<AssetRuleBase>(k_Group));
    assets.ConfigGroupRule(AssetType::Default, AssetRuleType::Default, true, 1, 1, 5, 5);
    const auto rule = assets.ConfigGroupRule(k_Group, AssetRuleType::UI, true, 1, 1, 5, 5);
    EXPECT_EQ(assets.GetAssetRule<AssetRuleUI>(k_Group), rule);
    EXPECT_FALSE(assets.GetAssetRule<AssetRuleUIModel>(k_Group));

    assets.LoadAsset<TextAsset>("B", AssetType::Default, [](const auto&) { throw Error("Boom"); })
        ->WaitForCompletion(false);
    const TextHandler handler = Load("A");
    handler->WaitForCompletion(false);
    assets.Update();
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(":alpha"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("AssetManager Frame End Error,")));

    handler->Release();
    RunFrames();
    EXPECT_FALSE(IsCached("A"));
}

TEST_F(AssetCache, HandlersOutliveAManagerThatACallbackReleases) {
    const TextHandler first = Load("A", [&](const TextHandler&) { assets.Release(); });
    const TextHandler behind = Load("A");
    first->WaitForCompletion(false);
    const TextHandler loading = Load("B");
    assets.Update();
    EXPECT_TRUE(AssetManager::isQuit());
    EXPECT_EQ(Operation::openCount(), 0);
    RunFrames(3);

    for (const TextHandler& handler : {first, behind, loading}) {
        handler->ServeNow();
        handler->Release(true);
    }
    EXPECT_THAT(heard, IsEmpty());
    assets.Create();
    EXPECT_EQ(Loaded("B")->mAsset()->text(), "beta");
}

} // namespace
} // namespace orrin::test
