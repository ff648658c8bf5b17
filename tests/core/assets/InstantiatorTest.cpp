/*
 * Drives the asset manager through its instance pools by taking instances, returning them, and
 * letting time or passes go by. Requests go in through `assets.Instantiate`, are answered by
 * `assets.Update` or by a handler's `ServeNow`, and come back through a release that either pools
 * or destroys the instance. Most tests build on the fixture's helpers and then compare the tags in
 * `heard`, the templates of the group's instantiator and the logged errors with what should have
 * happened. The order of requests, passes and releases is the subject of these tests, so moving a
 * call usually changes what is being tested.
 */
#include "AssetsTest.h"
#include "core/assets/AssetChecker.h"
#include "core/util/OrrinExtUtil.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum InstantiationMode;

class InstancePools : public AssetsTest {
protected:
    /// Notes the tag when it is answered, with a "!" for a failure.
    InstanceHandlerPtr Request(const std::string& key, InstantiationMode mode, const std::string& tag) {
        // A failed request still calls back, with a handler whose asset is null, so the "!"
        // separates a failed answer from one that never came.
        const auto note = [this, tag](const auto& handler) { heard.push_back(handler->mAsset() ? tag : tag + "!"); };
        return assets.Instantiate(key, k_Group, note, mode, parent);
    }

    InstanceHandlerPtr Take(const std::string& key) {
        InstanceHandlerPtr handler = assets.Instantiate(key, k_Group, nullptr, Queue, parent);
        // Serving at once means the caller need not run a pass, and with no callback nothing is
        // added to `heard`.
        handler->ServeNow();
        return handler;
    }

    /// Has `count` instances in use during one pass, and returns them.
    void UseAndReturn(const std::string& key, int count) {
        std::vector<InstanceHandlerPtr> handlers(count);
        // Every handler is held until all have been taken; releasing inside this loop would let
        // one pooled instance serve each request, and the pool would never see `count` objects.
        std::ranges::generate(handlers, [&] { return Take(key); });
        assets.Update();
        for (InstanceHandlerPtr& handler : handlers) {
            ReleaseHandler(handler);
        }
    }

    const Instantiator::Templates& templates() { return group().mInstantiator.GetAssetDic(); }

    const Ref<Transform> parent = SceneObject::Create("Parent")->transform();
};

TEST_F(InstancePools, AnIdleTemplateGoesAfterBothDelaysAndLeavesNothing) {
    const size_t objectsBefore = Object::liveCount();
    UseAndReturn("Box", 25);
    RunFrames();
    // Of the 25 instances returned together, the pool keeps 20 and the other five are destroyed.
    EXPECT_EQ(templates().at("Box")->mInstanceCount(), 20);
    EXPECT_EQ(group().mInstantiator.mPoolRoot()->childCount(), 20);

    // The template outlives 4.8 idle seconds and is gone by 5.2. Its load operation then has a
    // delay of its own: still open at 9.8 seconds in total, closed at 10.2.
    Play(4.8f);
    EXPECT_TRUE(templates().contains("Box"));
    Play(0.4f);
    EXPECT_THAT(templates(), IsEmpty());
    EXPECT_EQ(group().mRule()->mTotalInstPoolCnt, 0);
    Play(4.6f);
    EXPECT_EQ(Operation::openCount(), 1);
    Play(0.4f);
    EXPECT_EQ(Operation::openCount(), 0);
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST_F(InstancePools, AReturnedInstanceIsDisabledAndComesBackReset) {
    const InstanceHandlerPtr handler = Take("Box");
    const Ref<SceneObject> box = handler->mAsset();
    EXPECT_EQ(box->transform()->localPosition(), float3(0));
    box->transform()->SetLocalScale({2, 2, 2});
    handler->Release();
    // Returning disables the box and moves it under the pool root. The next taker gets the same
    // object, with its parent set and the doubled scale back at one.
    EXPECT_FALSE(box->activeInHierarchy());
    EXPECT_THAT(OrrinExtUtil::ExtGetFullPath(box), HasSubstr("InstantiatorPool/ObjectPool_Effect/Box"));

    const InstanceHandlerPtr next = Take("Box");
    EXPECT_EQ(next->mAsset(), box);
    EXPECT_EQ(box->transform()->parent(), parent);
    EXPECT_EQ(box->transform()->localScale(), float3(1));
    // Passing true destroys the instance instead of pooling it, which is why the reference turns
    // false after the frames have run.
    next->Release(true);
    RunFrames();
    EXPECT_FALSE(box);
}

TEST_F(InstancePools, QueuedRequestsTakeAPassLongerAndObeyTheCap) {
    // Loads the template beforehand, so that the later waits measure only the queueing and not the
    // load.
    Request("Box", Imediate, "first")->WaitForCompletion(true);
    group().mRule()->mInstantiateCountPerFrame = 2;
    Request("Box", Queue, "q1");
    const InstanceHandlerPtr dropped = Request("Box", Queue, "dropped");
    Request("Box", Queue, "q2");
    const InstanceHandlerPtr urgent = Request("Box", Queue, "urgent");
    Request("Box", Imediate, "now")->WaitForCompletion(true);
    // "now" has waited for completion but is not heard yet; with the template already loaded, its
    // callback comes in the next pass.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("first"));

    assets.Update();
    dropped->Release();
    urgent->ServeNow();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("now", "urgent"));
    // Queued requests are heard from the second pass on. With a cap of two, q1 comes now and q2
    // one pass later; releasing "dropped" does not bring q2 forward. The five children at the end
    // are first, now, urgent, q1 and q2.
    assets.Update();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("q1"));
    assets.Update();
    EXPECT_THAT(heard, ElementsAre("q2"));
    EXPECT_EQ(parent->childCount(), 5);
    EXPECT_FALSE(templates().at("Box")->hasRequests());
}

TEST_F(InstancePools, AMissingOrClashingTemplateAnswersWithNoInstance) {
    // Holds "Box" as a plain `Asset` first, so that the instance request for the same key clashes
    // with it.
    assets.LoadAsset<Asset>("Box", k_Group);
    const InstanceHandlerPtr clash = Request("Box", Imediate, "clash");
    const InstanceHandlerPtr missing = Request("Nothing", Queue, "missing");
    EXPECT_THAT(heard, IsEmpty());
    assets.Update();
    // Failures also wait for a pass, and the missing key is answered before the clash although it
    // was requested later. The failed templates then idle out like others once their handlers are
    // released.
    EXPECT_THAT(heard, ElementsAre("missing!", "clash!"));
    EXPECT_EQ(console.TakeErrors().size(), 1u);
    clash->Release();
    missing->Release();
    Play(5.1f);
    EXPECT_THAT(templates(), IsEmpty());
}

TEST_F(InstancePools, CallbacksMayThrowOrSweepAndAskAgain) {
    UseAndReturn("Box", 1);
    const auto fail = [](const InstanceHandlerPtr& handler) {
        handler->Release();
        throw Error("Boom");
    };
    const auto askAgain = [&](const InstanceHandlerPtr& handler) {
        handler->Release();
        // Sweeps the group from inside a callback and asks for the same key again, so the pass
        // must cope with its templates changing under it.
        assets.UnloadUnusedAssets(k_Mask, true);
        Request("Box", Imediate, "again")->ServeNow();
    };
    assets.Instantiate("Box", k_Group, fail, Imediate);
    assets.Instantiate("Box", k_Group, askAgain, Imediate);
    // The exception leaves `Update`, yet the second callback is not lost: the next pass runs it.
    EXPECT_THROW(assets.Update(), Error);
    assets.Update();
    EXPECT_THAT(heard, ElementsAre("again"));
    EXPECT_EQ(templates().at("Box")->mInstanceCount(), 1);
}

TEST_F(InstancePools, InstancesDestroyedByOthersAreNeverHandedOut) {
    UseAndReturn("Box", 1);
    // Destroys the pooled object behind the pool's back. The next taker gets a fresh instance and
    // the dead one is logged.
    group().mInstantiator.mPoolRoot()->GetChild(0)->sceneObject()->DestroyImmediately();
    const InstanceHandlerPtr fresh = Take("Box");
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("obj from pool is null,assetKey is:Box")));

    fresh->mAsset()->DestroyImmediately();
    fresh->Release();
    // Eleven seconds exceed both idle delays, yet the asset stays cached, because the instance was
    // already destroyed when its handler was released.
    Play(11);
    EXPECT_TRUE(IsCached("Box"));
}

struct EnableHook : Component {
    void OnEnabled() override {
        // A component may be enabled before its action has been assigned, and calling an empty
        // `std::function` would throw.
        if (action) {
            action();
        }
    }

    std::function<void()> action;
};

TEST_F(InstancePools, AnInstanceThatReleasesItsOwnHandlerOnTheWayOutGoesBack) {
    InstanceHandlerPtr handler = Take("Box");
    const Ref<SceneObject> box = handler->mAsset();
    // The action captures the variable, not its value, so it releases whichever handler is held
    // when the box is enabled.
    box->AddComponent<EnableHook>()->action = [&] { ReleaseHandler(handler); };
    assets.Update();
    ReleaseHandler(handler);

    // Requested and then served by a pass, rather than with `Take`, because `handler` must already
    // be assigned when the box is enabled. The release happens before the callback is due, so
    // "unwanted" is never heard.
    handler = Request("Box", Imediate, "unwanted");
    assets.Update();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(box->transform()->parent(), group().mInstantiator.mPoolRoot());
    EXPECT_EQ(templates().at("Box")->mPoolCount(), 1);
}

TEST_F(InstancePools, TheModelRuleOverfillsItsPoolsAndTrimsIdleTemplates) {
    const auto base = assets.ConfigGroupRule(k_Group, AssetRuleType::Default, false, 3, 2, 5, 5);
    UseAndReturn("Box", 4);
    // With the same numbers in both rules, the default one has two pooled instances after four
    // come back, while the model rule has four.
    EXPECT_EQ(base->mTotalInstPoolCnt, 2);
    // Clears what the first rule left behind, so that the second half starts with no open
    // operation.
    assets.UnloadUnusedAssets(k_Mask, true);
    EXPECT_EQ(Operation::openCount(), 0);

    const auto model = assets.ConfigGroupRule(k_Group, AssetRuleType::UIModel, false, 3, 2, 5, 5);
    UseAndReturn("Ball", 1);
    UseAndReturn("Box", 4);
    EXPECT_EQ(model->mTotalInstPoolCnt, 4);
    assets.Update();
    EXPECT_THAT(templates(), ElementsAre(testing::Key("Box")));
    RunFrames();
    assets.Update();
    EXPECT_THAT(templates(), IsEmpty());
}

TEST_F(InstancePools, AnInstanceReturnedAfterTheManagerIsDestroyed) {
    const InstanceHandlerPtr handler = Take("Box");
    const Ref<SceneObject> box = handler->mAsset();
    const InstanceHandlerPtr loading = Request("Ball", Queue, "loading");
    // Destroys the manager in the middle of a pass, while "behind" and the load of "Ball" are
    // still waiting.
    assets.Instantiate(
        "Box", k_Group, [&](const auto&) { assets.Release(); }, Imediate);
    const InstanceHandlerPtr behind = Request("Box", Imediate, "behind");
    assets.Update();
    RunFrames();
    EXPECT_EQ(box->transform()->parent(), parent);

    // Handlers may outlive the manager: serving them does nothing audible, and releasing the one
    // in use destroys its box, as there is no pool to return to.
    for (const InstanceHandlerPtr& late : {handler, loading, behind}) {
        late->ServeNow();
        late->Release();
    }
    RunFrames();
    EXPECT_FALSE(box);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InstancePools, TheCheckerReportsOnlyAnUnreleasedObject) {
    SceneObject::Create("Lost", parent)->AddComponent<AssetChecker>();
    SceneObject::Create("Pooled", parent)->AddComponent<AssetChecker>()->isPooled = true;
    parent->sceneObject()->DestroyImmediately();
    EXPECT_THAT(console.TakeErrors(), ElementsAre("True,Parent/Lost is destroyed but has not been released!!!"));
}

} // namespace
} // namespace orrin::test
