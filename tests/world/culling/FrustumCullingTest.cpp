/*
 * Registers objects with a frustum culling registry and checks which changes of visibility they
 * hear. A pass takes OnUpdate and then OnLateUpdate, which RunPass pairs. Objects start as not
 * visible and are called when that changes, so one that stays out of view hears nothing. A Watcher
 * notes each result and then runs a hook, through which tests alter the registry in the middle of
 * a pass. Several tests let the object, its transform or the registry die first, since a handle
 * may outlive each of them.
 */
#include "world/culling/FrustumCulling.h"

#include "support/EngineTest.h"
#include "support/Ground.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Watcher : IFrustumCullingObejct {
    void OnFrustumCullingChanged(bool cullResult) override {
        heard.push_back(cullResult);
        // Comes after the note, so a call whose hook throws is still counted.
        then();
    }

    std::vector<bool> heard;
    std::function<void()> then = [] {};
};

class Culling : public EngineTest {
protected:
    Culling() { culling.Init(AddCameraAbove({0, 10, 0})); }

    FrustumCullingHandle AddInView(Watcher* object) { return culling.AddCullObject(object, int2(0), {}, ball); }

    void RunPass() {
        culling.OnUpdate();
        culling.OnLateUpdate();
    }

    const BoundsSphere ball{float3(0), 1};
    // Declared before watcher and therefore destroyed after it: a watcher may go while it is still
    // registered.
    FrustumCulling culling;
    Watcher watcher;
};

TEST_F(Culling, ACellsObjectMovesWithTheOriginAndHearsOnlyChanges) {
    culling.SetupWorldParam({}, {100, 200});
    // Cell {3, 2} of size {100, 200} lies at x = 300, z = 400, out of view. Moving the origin to
    // {-300, 0, -400} brings it under the camera.
    FrustumCullingHandle handle = culling.AddCullObject(&watcher, {3, 2}, {}, BoundsBox(float3(-1), float3(1)));
    RunPass();
    EXPECT_THAT(watcher.heard, IsEmpty());

    culling.SetupWorldParam({-300, 0, -400}, {100, 200});
    culling.OnUpdate(); // Its late update never comes.
    RunPass();
    RunPass();
    // At x = 50 the small box is out of view, and the immediate refresh reports that without a
    // pass. A sphere of radius 50 there reaches back to x = 0, so the next pass reports true.
    handle.SetPosition({50, 0, 0});
    handle.RefreshCullStateImmediate();
    handle.SetLocalBounds(BoundsSphere(float3(0), 50));
    RunPass();
    EXPECT_THAT(watcher.heard, ElementsAre(true, false, true));

    // Copies share one registration: releasing through one handle ends it for the others.
    const FrustumCullingHandle copy = handle;
    handle.Release();
    EXPECT_FALSE(copy.IsVaild() || copy.CullState() || copy.SetPosition({}));
}

TEST_F(Culling, FollowsATransformAndStaysWhereItDied) {
    const Ref<SceneObject> object = SceneObject::Create();
    object->transform()->SetPosition({500, 0, 0});
    // The world origin applies to cells, not to a followed transform. If it were added here, the
    // object would be at x = -300 and out of view.
    culling.SetupWorldParam({-300, 0, 0}, {100, 100});
    const FrustumCullingHandle handle = culling.AddCullObject(&watcher, object->transform(), ball);
    object->transform()->SetPosition({});
    RunPass();
    object->DestroyImmediately();
    RunPass();
    EXPECT_THAT(watcher.heard, ElementsAre(true));

    // Clear also undoes Init, so nothing can be registered until the next one. The old handle
    // stays invalid even after the same watcher is registered again.
    culling.Clear();
    EXPECT_FALSE(AddInView(&watcher).IsVaild());
    culling.Init(Camera::main());
    AddInView(&watcher);
    EXPECT_FALSE(handle.IsVaild());
}

using UninitialisedCulling = EngineTest;

TEST_F(UninitialisedCulling, GivesAnInvalidHandleWhateverTheTransform) {
    FrustumCulling culling;
    Watcher watcher;
    const Ref<SceneObject> object = SceneObject::Create();
    const Ref<Transform> dead = object->transform();
    object->DestroyImmediately();
    for (const Ref<Transform>& transform : {Ref<Transform>(), dead}) {
        EXPECT_FALSE(culling.AddCullObject(&watcher, transform, BoundsSphere(float3(0), 1)).IsVaild());
    }
    EXPECT_EQ(culling.Count(), 0);
}

TEST_F(Culling, AnObjectMayRegisterReleaseThrowOrClearWhileItIsCalled) {
    Watcher released;
    Watcher clearing;
    Watcher forgotten;
    AddInView(&watcher);
    FrustumCullingHandle handle = AddInView(&released);
    AddInView(&clearing);
    AddInView(&forgotten);
    // Runs first in the pass. The object it releases must not be called any more, the 300
    // additions must not disturb the walk over the objects, and the error is logged while the pass
    // goes on to clearing.
    watcher.then = [&] {
        handle.Release();
        for (int i = 0; i < 300; ++i) {
            AddInView(&forgotten);
        }
        throw Error("Oops");
    };
    // Ends the pass from within: forgotten, which is next, and its 300 later registrations hear
    // nothing.
    clearing.then = [&] { culling.Clear(); };
    RunPass();
    EXPECT_EQ(console.TakeErrors().size(), 1);
    EXPECT_THAT(clearing.heard, ElementsAre(true));
    EXPECT_TRUE(released.heard.empty() && forgotten.heard.empty());
}

TEST_F(Culling, AnObjectDestroyedBeforeItsNextChangeHearsNothingAndLeaves) {
    auto gone = std::make_unique<Watcher>();
    const FrustumCullingHandle handle = AddInView(gone.get());
    AddInView(&watcher);
    // Destroyed without a Release. The next pass finds it gone, drops the registration and still
    // serves the other object.
    gone.reset();
    RunPass();
    EXPECT_THAT(watcher.heard, ElementsAre(true));
    EXPECT_FALSE(handle.IsVaild());
    EXPECT_EQ(culling.Count(), 1);
}

TEST_F(Culling, AHandleThatOutlivesItsRegistryDoesNothing) {
    FrustumCullingHandle handle;
    {
        // Destroyed at the end of this block while handle lives on. Every call on the handle must
        // then fail quietly.
        FrustumCulling gone;
        gone.Init(culling.BindCamera());
        handle = gone.AddCullObject(&watcher, int2(0), {}, ball);
        ASSERT_TRUE(handle.IsVaild());
    }
    EXPECT_FALSE(handle.IsVaild() || handle.CullState() || handle.JobInfoCullState() || handle.SetPosition({}) ||
                 handle.SetLocalBounds(ball));
    handle.RefreshCullStateImmediate();
    handle.Release();
    EXPECT_FALSE(handle.CacheIndex().IsVaild());
    EXPECT_THAT(watcher.heard, IsEmpty());
}

TEST(CullingBounds, TouchingCounts) {
    // The inside is x >= 0. A sphere at -2 with radius 2 just reaches the plane and intersects. At
    // 2 it spans 0 to 4 and is contained, at 1 it spans -1 to 3 and is not.
    const Plane planes[] = {{k_Right, 0}};
    EXPECT_TRUE(FrustumCullUtil::Intersects(planes, BoundsSphere({-2, 0, 0}, 2)));
    EXPECT_TRUE(FrustumCullUtil::Intersects(planes, BoundsBox(float3(-2), float3(0))));
    EXPECT_FALSE(FrustumCullUtil::Intersects(planes, BoundsBox(float3(-2), float3(-0.5f))));
    EXPECT_TRUE(FrustumCullUtil::Contains(planes, BoundsSphere({2, 0, 0}, 2)));
    EXPECT_FALSE(FrustumCullUtil::Contains(planes, BoundsSphere({1, 0, 0}, 2)));
}

} // namespace
} // namespace orrin::test
