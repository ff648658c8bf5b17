/*
 * Drives the tree of counted nodes behind RedDotManager and the badge objects that show those
 * counts on a host. Numbers are set on dotted paths, add up towards the root and reach listeners
 * and registered hosts. A badge is loaded asynchronously, so tests that look at one wait for it
 * with AwaitBadge first. The manager is a single shared instance, which the fixture creates and
 * releases around each test.
 */
#include "core/assets/AssetsTest.h"
#include "engine/canvas/RectangleTransform.h"
#include "ui/badges/RedDotConfig.h"
#include "ui/badges/RedDotManager.h"
#include "ui/badges/UIRedDot.h"
#include "ui/text/UICustomText.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

constexpr const char* k_Badge = R"({"components": [{"$type": "CanvasGroup"}], "children": [{"name": "NoNumContainer"},
    {"name": "NumContainer", "components": [{"$type": "UICustomText", "m_NeedGetText": true}]}]})";

class RedDot : public AssetsTest {
protected:
    // The member initialisers below have already run here, so badges is bound and host exists. The
    // templates are published before any test can cause a load.
    RedDot() {
        Publish({{"UI/Common/Widget/UIRedDot.prefab.template.json", k_Badge}, {"Other.template.json", k_Badge}});
        badges.Create();
    }

    void TearDown() override {
        badges.Release();
        AssetsTest::TearDown();
    }

    Ref<UICustomText> badgeText() const { return host->GetComponentBelow<UICustomText>(Inactive::Include); }

    // Loads advance through assets.Update, so it has to be pumped on every poll; the comma
    // operator then yields whether the badge text exists.
    bool AwaitBadge() {
        return RunUntil([&] { return assets.Update(), bool(badgeText()); });
    }

    RedDotManager& badges = RedDotManager::Instance();
    Ref<SceneObject> host = RectangleTransform::Create("Host")->sceneObject();
};

TEST_F(RedDot, CountsAddUpAndOnlyChangesAreHeard) {
    std::vector<int> counts;
    badges.GetRedDotNode("Task")->AddListener([&](int count) { counts.push_back(count); });
    badges.UpdateNodeNumber(RedDotConfig::Task_Day_Dynamic.DynamicExpansion("每日"), 3);
    badges.UpdateNodeNumber("Task.Chapter", 2);
    // This is the same node and number as the first update, so the listener hears nothing: 3, then
    // 3 + 2 = 5, then 3 once Chapter is removed.
    badges.UpdateNodeNumber(std::string("Task.Day.每日"), 3);
    EXPECT_EQ(badges.RootNode()->RedDotNumber(), 5);
    EXPECT_EQ(badges.GetRedDotNode("Task.Day.每日")->FullPath(), "Task.Day.每日");

    EXPECT_FALSE(badges.RemoveRedDotNode(RedDotConfig::Task_Day)) << "never asked for";
    EXPECT_TRUE(badges.RemoveRedDotNode(RedDotConfig::Task_Chapter));
    EXPECT_THAT(counts, ElementsAre(3, 5, 3));
}

TEST_F(RedDot, WhatWasBelowAReleasedNodeNeverReachesItsSuccessor) {
    badges.UpdateNodeNumber("Task.Day.1", 1);
    const RedDotNodePtr day = badges.GetRedDotNode("Task.Day");
    // The node is removed from inside its own notification, while the update that triggered it is
    // still under way.
    day->AddListener([&](int) { badges.RemoveRedDotNode(RedDotConfig::Task_Day, true); });
    badges.UpdateNodeNumber("Task.Day.1", 2);
    EXPECT_EQ(badges.GetNodeNumber("Task"), 0);

    // The released object comes back as Trade. Without that reuse, the silent listener below would
    // prove nothing about leftover links.
    ASSERT_EQ(badges.GetRedDotNode("Trade"), day);
    day->AddListener([](int) { ADD_FAILURE(); });
    badges.UpdateNodeNumber("Task.Day.1", 5);
    EXPECT_FALSE(badges.RemoveRedDotNode({"Task.Day.1"}));
}

TEST_F(RedDot, BadPathsAreLoggedAndWalked) {
    for (const char* path : {".a", "a..b", "a."}) {
        EXPECT_EQ(badges.GetRedDotNode(path)->FullPath(), path);
        EXPECT_EQ(console.TakeErrors().size(), 1);
    }
    EXPECT_EQ(badges.GetNodeNumber(""), 0);
    EXPECT_THROW(badges.Register({}, host), NullReferenceError);
    // The paths walked above have already put a child "a" under the root, so adding it again is a
    // duplicate key.
    EXPECT_THROW(badges.RootNode()->AddChild(RangeString(u"a")), KeyError);
    EXPECT_EQ(console.TakeErrors().size(), 3);
    // The end index is inclusive, so the range is "Task". Multiplying by 31 at each step gives
    // ((84 * 31 + 97) * 31 + 115) * 31 + 107 = 2599333.
    EXPECT_EQ(RangeString(u"Task.Day", 0, 3).GetHashCode(), 2599333);
}

TEST_F(RedDot, OneCheckRunsInAFrameAndAFailedOneIsDropped) {
    badges.AddRedDotCheck([] { throw Error(); });
    badges.AddRedDotCheck([&] { badges.AddRedDotCheck([&] { heard.push_back("late"); }); });
    EXPECT_THROW(badges.Update(), Error);
    // The failed check is gone, or this would throw again. The second check runs now, and the one
    // it adds has to wait for the next Update.
    badges.Update();
    EXPECT_THAT(heard, ElementsAre());
    badges.Update();
    EXPECT_THAT(heard, ElementsAre("late"));
}

TEST_F(RedDot, TheBadgeIsLoadedOnlyWhileItHasSomethingToShow) {
    RectangleTransform::Create("RedDot", host->transform())->SetAnchoredPosition({40, 30});
    badges.Register(RedDotConfig::Task_Day, host);
    badges.UpdateNodeNumber("Task.Day.1", 7);
    ASSERT_TRUE(AwaitBadge());
    EXPECT_EQ(badgeText()->text(), "7");
    EXPECT_THAT(badgeText()->transform()->parent()->localPosition(), IsNear({40, 30, 0}));
    // The sum is now 7 + 93 = 100, which is shown as dots instead of digits.
    badges.UpdateNodeNumber("Task.Day.2", 93);
    EXPECT_EQ(badgeText()->text(), "...");
    badges.GetRedDotNode("Task.Day")->UpdateType(RedDotType::Normal);
    EXPECT_FALSE(badgeText()->sceneObject()->activeSelf());

    host->GetComponent<UIRedDot>()->OnUIHide();
    EXPECT_FALSE(badgeText());
    host->GetComponent<UIRedDot>()->OnUIShow();
    ASSERT_TRUE(AwaitBadge());
    badges.UnRegister(RedDotConfig::Task_Day);
    EXPECT_FALSE(badgeText());
    badges.RemoveRedDotNode(RedDotConfig::Task_Day, true);
    RunFrames();
    EXPECT_FALSE(host->GetComponent<UIRedDot>());
}

TEST_F(RedDot, AHostCanBeBoundAgainInTheFrameOfItsRelease) {
    badges.Register(RedDotConfig::Task_Day, host);
    badges.RemoveRedDotNode(RedDotConfig::Task_Day, true);
    // This Register comes before any frame has passed since the removal, so it must not rely on a
    // component that is on its way out.
    badges.Register(RedDotConfig::Task_Side, host);
    RunFrames();
    badges.UpdateNodeNumber(RedDotConfig::Task_Side, 4);
    ASSERT_TRUE(AwaitBadge());
    EXPECT_EQ(badgeText()->text(), "4");
}

TEST_F(RedDot, AKeyChangedDuringTheLoadStillGivesABadge) {
    badges.UpdateNodeNumber("Chat.1", 4);
    badges.Register(RedDotConfig::Chat.DynamicExpansion(1), host);
    // Nothing has pumped the assets yet, so the first template is still loading when the second
    // registration for Chat.1 replaces it.
    badges.Register(RedDotConfig::Chat.DynamicExpansion(1, RedDotType::None, "Other"), host);
    ASSERT_TRUE(AwaitBadge());
    EXPECT_EQ(badgeText()->text(), "4");
    EXPECT_THAT(badgeText()->transform()->parent()->sceneObject()->name(), testing::StartsWith("Other"));
}

TEST_F(RedDot, ADestroyedHostGivesItsBadgeBackWhetherOrNotItWoke) {
    // The one idle handler is the one that each badge will get.
    const InstanceHandlerPtr handler = ObjectPool<AssetHandler<SceneObject>>::Get();
    ObjectPool<AssetHandler<SceneObject>>::Recycle(handler);
    for (const bool isActive : {true, false}) {
        host = SceneObject::Create("Host", nullptr, isActive);
        badges.Register(RedDotConfig::Trade, host);
        badges.UpdateNodeNumber(RedDotConfig::Trade, 1);
        ASSERT_TRUE(AwaitBadge());
        ASSERT_TRUE(handler->isValid());
        host->Destroy();
        RunFrames(2);
        // The check follows one more count change, so a host that never woke may have its badge
        // returned as late as this update.
        badges.UpdateNodeNumber(RedDotConfig::Trade, 2);
        EXPECT_FALSE(handler->isValid()) << isActive;
    }
}

} // namespace
} // namespace orrin::test
