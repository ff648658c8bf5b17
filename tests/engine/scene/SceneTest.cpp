/*
 * Drives the life of scene objects and checks the hooks their components receive, how destruction
 * proceeds and how transforms are parented and searched. Most tests read the trace that probes
 * fill: Probe::On plants an action in one hook, RunFrames advances the loop, and TakeTrace returns
 * the events since it was last called. A probe notes a hook before running its action, so whatever
 * the action causes appears after that hook. References are kept past destruction on purpose,
 * since they can be tested for life.
 */
#include "engine/scene/Scene.h"

#include "engine/base/app/Application.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

using Hooks = EngineTest;
using Destruction = EngineTest;
using Hierarchy = EngineTest;

TEST_F(Hooks, RunInOrderAndOnlyWhileActive) {
    const Ref<Probe> a = Probe::Make("a", nullptr, false);
    const Ref<Probe> b = Probe::Make("b", a);
    // The probe is disabled as well as below an inactive parent, so activating the parent wakes it
    // but does not enable it.
    b->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "");

    a->sceneObject()->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a:wake a:enable b:wake ");
    // Enabling takes effect at once in the middle of a's frame, but b starts only in the next one
    // and gets no frame or late hook before that.
    a->On("frame", [&] { b->SetEnabled(true); });
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a:start a:frame b:enable a:late ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "b:start a:frame b:frame a:late b:late ");

    a->sceneObject()->SetActive(false);
    RunFrames();
    a->sceneObject()->SetActive(true);
    RunFrames();
    // Wake and start are missing here because they happen once in a component's life, while enable
    // and disable follow each change.
    EXPECT_EQ(TakeTrace(), "a:disable b:disable a:enable b:enable a:frame b:frame a:late b:late ");
}

TEST_F(Hooks, MayDoAnythingToTheirOwnObject) {
    const Ref<Transform> asleep = SceneObject::Create("asleep", nullptr, false)->transform();
    const std::function<void(Ref<Probe>)> actions[] = {
        [](Ref<Probe> probe) { probe->SetEnabled(false); },
        [](Ref<Probe> probe) { probe->DestroyImmediately(); },
        [](Ref<Probe> probe) { probe->sceneObject()->SetActive(false); },
        [](Ref<Probe> probe) { probe->sceneObject()->DestroyImmediately(); },
        [](Ref<Probe> probe) { probe->transform()->root()->sceneObject()->DestroyImmediately(); },
        [&](Ref<Probe> probe) { probe->transform()->SetParent(asleep); },
    };
    // Counted after "asleep" is made, as that object outlives every round.
    const size_t objectCount = Object::liveCount();

    for (const char* hook : {"wake", "enable", "start", "frame", "late", "disable", "destroy"}) {
        for (const auto& action : actions) {
            // The root stays inactive until the action is planted, or the wake and enable hooks
            // would be over before it could run.
            const Ref<SceneObject> root = SceneObject::Create("root", nullptr, false);
            const Ref<Probe> probe = Probe::Make("p", root->transform());
            const Ref<SceneObject> object = probe->sceneObject();
            probe->On(hook, [&] { action(probe); });
            root->SetActive(true);
            RunFrames();
            // An action may have moved the object out from under the root, so both are destroyed.
            // If one went with the other, its reference tests false. The disable and destroy hooks
            // are first reached here, so their actions run in the midst of this destruction.
            for (const Ref<SceneObject> left : {root, object}) {
                if (left) {
                    left->DestroyImmediately();
                }
            }
            // One more frame would add to the trace if the loop still called a destroyed probe.
            RunFrames();

            // Whatever happened: it woke once and was destroyed once, and each enable had its disable.
            EXPECT_THAT(TakeTrace(), testing::MatchesRegex("p:wake (p:enable (p:(start|frame|late) )*p:disable )?"
                                                           "(p:parent )?p:destroy "))
                << hook << ", action " << &action - actions;
            EXPECT_EQ(Object::liveCount(), objectCount);
        }
    }
}

TEST_F(Hooks, AnExceptionIsLoggedAndTheNextHookRuns) {
    Probe::Make("a")->On("frame", [] { throw InvalidOperationError("broken"); });
    Probe::Make("b");
    TakeTrace();
    RunFrames();
    // The exception ends only a's frame hook: b's frame and even a's own late hook still run.
    EXPECT_EQ(TakeTrace(), "a:start b:start a:frame b:frame a:late b:late ");
    EXPECT_THAT(console.TakeErrors(), ElementsAre("InvalidOperationError: broken"));
}

TEST_F(Hooks, ShutdownPausesThenQuitsThenDestroys) {
    Probe::Make("a");
    Application::onQuitting().Add([] { Trace() += "quitting "; });
    TakeTrace();
    FrameLoop::Shutdown();
    // The components hear of the quit before the application's own event, and are still enabled
    // when it is raised.
    EXPECT_EQ(TakeTrace(), "a:pause a:quit quitting a:disable a:destroy ");
    EXPECT_EQ(Object::liveCount(), 0);
}

TEST_F(Destruction, ADeadReferenceTestsFalseAndThrows) {
    const Ref<Probe> parent = Probe::Make("parent");
    const Ref<Probe> probe = Probe::Make("a", parent);
    const Ref<Component> asBase = probe;
    EXPECT_EQ(probe->ToString(), "a (Probe)");
    EXPECT_THROW(asBase.Cast<Transform>(), InvalidCastError);

    probe->sceneObject()->Destroy();
    // Destroying twice is allowed. The object stays alive and attached to its parent until a frame
    // has run.
    probe->sceneObject()->Destroy();
    EXPECT_TRUE(probe);
    EXPECT_EQ(parent->transform()->childCount(), 1);
    RunFrames();

    // If the new objects take over the freed storage, a reference that looked only at the place
    // would now find the wrong object.
    Probe::Make("reuses the slots");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(asBase.As<Probe>());
    // Two references to the same dead object remain equal, whatever their static types.
    EXPECT_TRUE(asBase == probe);
    EXPECT_THROW(probe->name(), NullReferenceError);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(Destruction, DisablesAllThenDestroysParentsFirstAndSparesAChildMovedOut) {
    const Ref<Probe> a = Probe::Make("a");
    const Ref<Probe> saved = Probe::Make("saved", a);
    const Ref<Probe> b = Probe::Make("b", a);
    Probe::Make("never woke", b, false);
    a->On("destroy", [&] { saved->transform()->SetParent(nullptr); });
    TakeTrace();

    a->sceneObject()->DestroyImmediately();
    // "saved" was disabled with the rest before a's destroy hook moved it out, so it is enabled
    // again. The probe that never woke gets no destroy hook.
    EXPECT_EQ(TakeTrace(), "a:disable saved:disable b:disable a:destroy saved:enable saved:parent b:destroy ");
    EXPECT_TRUE(saved);
    EXPECT_FALSE(b);
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    const Ref<Transform> parent = SceneObject::Create()->transform();
    parent->SetPositionAndRotation({10, 0, 0}, FromEuler({0, 90, 0}));
    parent->SetLocalScale({-2, 2, 2});
    const Ref<Transform> child = SceneObject::Create()->transform();
    child->SetPosition({14, 0, 0});

    child->SetParent(parent);
    // The child is 4 along world x, which is the parent's forward after the yaw, and a scale of 2
    // makes that a local z of 2.
    EXPECT_THAT(child->localPosition(), IsNear({0, 0, 2}));
    EXPECT_THAT(child->forward(), IsNear({0, 0, 1}));
    EXPECT_THAT(child->lossyScale(), IsNear({1, 1, 1}));
    EXPECT_THAT(TransformPoint(child->worldToLocalMatrix(), child->LocalToWorld({1, 2, 3})), IsNear({1, 2, 3}));
    EXPECT_THROW(parent->SetParent(child), InvalidOperationError);

    const uint32_t version = child->worldVersion();
    // Setting the position it already has must not count as a change, or everything that watches
    // the version would update for nothing.
    parent->SetPosition({10, 0, 0});
    EXPECT_EQ(child->worldVersion(), version);
    parent->SetPosition({20, 0, 0});
    EXPECT_THAT(child->position(), IsNear({24, 0, 0}));

    child->SetParent(nullptr, KeepPose::Local);
    EXPECT_THAT(child->position(), IsNear({0, 0, 2}));
}

TEST_F(Hierarchy, SearchesFollowTheOrderOfChildrenAndMaySkipInactiveOnes) {
    const Ref<Probe> root = Probe::Make("root");
    const Ref<Probe> a = Probe::Make("a", root);
    const Ref<Probe> hidden = Probe::Make("hidden", root, false);
    const Ref<Probe> leaf = Probe::Make("leaf", hidden);
    // Moves "hidden" before "a", so the expected order shows that searches go by sibling order and
    // not by creation.
    hidden->transform()->SetSiblingIndex(0);

    std::vector<Ref<Probe>> found;
    root->GetComponentsBelow(found, Inactive::Include);
    EXPECT_THAT(found, ElementsAre(root, hidden, leaf, a));
    Scene::FindAll(found);
    EXPECT_THAT(found, ElementsAre(root, a));
    leaf->GetComponentsAbove(found);
    // The search begins with the leaf itself, skips its inactive parent and still goes on to the
    // root.
    EXPECT_THAT(found, ElementsAre(leaf, root));

    EXPECT_EQ(Scene::Find("hidden/leaf"), leaf->sceneObject());
    EXPECT_EQ(Scene::Find("/root/a")->GetComponent("Probe"), a);
    // A leading slash ties the path to the top level, where there is no "a".
    EXPECT_FALSE(Scene::Find("/a"));
}

} // namespace
} // namespace orrin::test
