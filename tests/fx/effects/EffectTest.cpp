/*
 * Runs effects from JSON records through their whole life: waiting, loading, following or flying,
 * fading, ending and being reused. A test passes bind records and fly records to Start, plays them
 * through `player` and keeps an EffectHandle, then steps frames and looks at the visuals in Shown.
 * Watched adds a callback that counts natural ends in `ends`, which tells them apart from
 * releases. Model and Control stand in for an anchor with bind points and for a component that
 * effects drive. A frame lasts 1/16 s, as the fade test shows, and the frame counts build on that.
 */
#include "EffectsTest.h"
#include "core/loop/GCObjectManager.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/particles/ParticleSystem.h"
#include "fx/effects/EffectComponentContainer.h"
#include "fx/effects/EffectDataSet.h"
#include "fx/effects/EffectObjBase.h"
#include "render/models/ModelObject.h"
#include "ui/forms/UIFrameWork.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// These are list items without the enclosing brackets, so a test can append further records after
// a comma.
constexpr const char* k_Follower =
    R"({"id": 1, "objInfo": {"aasKey": "Spark"}, "bindPointName": "Hand", "moveWithObject": true, "hideTime": 0.25})";
constexpr const char* k_Arrow = R"({"id": 1, "objInfo": {"aasKey": "Spark"}, "lifeTime": 1})";

struct Model final : IBindPointGroup {
    using IBindPointGroup::EndBindPointLife;

    Ref<Transform> rootTransform() const override { return root; }
    Ref<Transform> GetBindPointTransform(int32_t) override { return nullptr; }
    // Any name but "Hand" gives null, which lets tests see what an anchor does with an unknown
    // bind point.
    Ref<Transform> GetBindPointTransform(std::string_view name) override { return name == "Hand" ? hand : nullptr; }

    Ref<Transform> root;
    Ref<Transform> hand;
};

// Records what an effect sends to its visual. Alphas are kept in order because the final reset
// matters as much as the fade.
struct Control final : Component, IEffectControlObj {
    void Simulate(float deltaTime) override { simulated += deltaTime; }
    void SetCurrentAlpha(float alpha) override { alphas.push_back(alpha); }

    float simulated = 0;
    std::vector<float> alphas;
};

class Effects : public EffectsTest {
protected:
    std::unique_ptr<Model> MakeModel() {
        auto model = std::make_unique<Model>();
        model->root = owner;
        // The hand is a child of the owner, which stands at (1, 0, 0), so it stays 2 above the
        // owner wherever that moves.
        model->hand = MakePoint({1, 2, 0}, owner);
        return model;
    }

    // Every watched effect adds to the same counter. The handle comes back so that calls can be
    // chained.
    EffectHandle Watched(EffectHandle handle) {
        handle.AddOnEffectEnd([this](EffectObjBase&) { ++ends; });
        return handle;
    }

    EffectHandle Fly(uint32_t id) {
        EffectHandle handle;
        EXPECT_TRUE(player->PlayFlyEffect(id, handle));
        return Watched(handle);
    }

    int ends = 0;
};

TEST_F(Effects, NothingPlaysForAnUnknownIdOrWithoutData) {
    EffectManager::Instance().Create();
    EffectHandle handle;
    EXPECT_FALSE(EffectPlayer::Default()->PlayBindEffectLoop(1, handle));
    EffectManager::Instance().Release();

    Start(k_Follower);
    for (const uint32_t id : {0, 2}) {
        // The handle starts out valid, so an ID of 0 afterwards proves that the failed play
        // cleared it.
        handle = Bind(1);
        EXPECT_FALSE(player->PlayBindEffectLoop(id, handle));
        EXPECT_EQ(handle.ID(), 0);
        EXPECT_FALSE(player->PlayFlyEffect(id, handle));
    }
}

TEST_F(Effects, ALoopFollowsABindPointAndFadesOut) {
    // The template below names the type, so it has to be registered before it is read.
    TypeRegistry::Register<Control>();
    AddTemplate("Glow", R"({"components": [{"$type": "ParticleSystem"}, {"$type": "Control"}]})");
    Start(R"({"id": 1, "objInfo": {"aasKey": "Glow"}, "bindPointName": "Hand", "moveWithObject": true,
              "lifeTime": 0.1, "hideTime": 0.25})");
    const std::unique_ptr<Model> model = MakeModel();
    const Ref<Transform> parent = MakePoint({});
    EffectHandle handle;
    EffectPlayer::Create(Point::Create(model.get()), parent).swap(player);
    player->PlayBindEffectLoop(1, handle);
    // Played as a loop, the effect ignores the 0.1 s of its record as well as this one, which only
    // brings a warning. It is still there after five frames, about 0.31 s.
    Watched(handle).SetLifeTime(0.1f);
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("Life Time Has Setted!")));
    // The visual is not loaded yet. The simulated time is added up and passed on later, hence the
    // 3 below.
    handle.Simulate(1);
    handle.Simulate(2);
    RunFrames(4);
    owner->SetPosition({5, 0, 0});
    RunFrames();
    const Ref<Transform> visual = parent->GetChild(0);
    const Ref<Control> control = visual->GetComponent<Control>();
    EXPECT_THAT(visual->position(), IsNear({5, 2, 0}));
    EXPECT_EQ(control->simulated, 3);

    const EffectHandle copy = handle;
    // With false the effect fades over its hideTime, but all copies of the handle become invalid
    // at once.
    handle.Release(false);
    EXPECT_FALSE(copy.IsVaild());
    // The fading visual must outlive both its player and the parent it was placed under.
    player->Release();
    parent->sceneObject()->DestroyImmediately();
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre(visual));
    EXPECT_EQ(visual->GetComponent<Renderer>()->propertyBlock().GetFloat("_AdjustAlpha"), 0.75f);
    RunFrames(3);
    EXPECT_THAT(Shown(), IsEmpty());
    // Each frame takes 1/16 s of the 0.25 s hideTime, so alpha falls in steps of 0.25. The closing
    // 1 and the empty property block leave no trace of the fade on a visual that may be used
    // again.
    EXPECT_THAT(control->alphas, ElementsAre(0.75f, 0.5f, 0.25f, 1));
    EXPECT_TRUE(visual->GetComponent<Renderer>()->propertyBlock().isEmpty());
    EXPECT_EQ(ends, 0);
}

TEST_F(Effects, ABindEffectWaitsLivesAndCallsBackInScaledTime) {
    Start(R"({"id": 1, "objInfo": {"aasKey": "Spark"}, "delayTime": 0.5, "lifeTime": 2})");
    const EffectHandle handle = Bind(1);
    // The handle is already invalid when callbacks run. The exception is logged and must not keep
    // the next callback, the counting one, from being called.
    handle.AddOnEffectEnd([&](EffectObjBase&) {
        EXPECT_FALSE(handle.IsVaild());
        throw std::runtime_error("Bad callback");
    });
    Watched(handle).SetTimeScale(2);
    // Without moveWithObject the place is fixed when the effect is played, so it appears at (1, 0,
    // 0) although the owner has left.
    owner->SetPosition({9, 0, 0});
    RunFrames(4);
    EXPECT_THAT(Shown(), IsEmpty());
    RunFrames();
    EXPECT_THAT(Shown().at(0)->position(), IsNear({1, 0, 0}));
    // At double speed a frame counts 0.125 s. The 0.5 s delay takes four frames and the 2 s life
    // sixteen: the effect still lives after fifteen and ends with the next.
    RunFrames(15);
    EXPECT_EQ(handle.ID(), 1);
    RunFrames();
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Bad callback")));
}

TEST_F(Effects, RequestsMadeDuringTheLoadReachTheVisualButForTheSpeed) {
    Start(R"({"id": 1, "objInfo": {"aasKey": "Spark", "scale": [5, 5, 5]}, "openBindOffset": true,
              "bindOffset": [0, 0, 2], "moveWithObject": true, "rotateWithObject": true})");
    owner->SetEulerAngles({0, 90, 0});
    EffectHandle handle = Bind(1);
    handle.SetScale(float3(2));
    handle.SetColor(k_Black);
    handle.SetTimeScale(3);
    RunFrames();
    const Ref<Transform> visual = Shown().at(0);
    const Ref<ParticleSystem> system = visual->GetComponent<ParticleSystem>();
    // The owner at (1, 0, 0) is turned 90 degrees about y, which turns the offset (0, 0, 2) into
    // (2, 0, 0). The requested scale of 2 replaces the record's 5.
    EXPECT_THAT(visual->position(), IsNear({3, 0, 0}));
    EXPECT_THAT(visual->forward(), IsNear(k_Right));
    EXPECT_EQ(visual->localScale(), float3(2));
    EXPECT_EQ(system->startColor, k_Black);
    // A time scale set before the visual exists does not reach its particle system, whereas the
    // later call does. Releasing sets the speed back to 1.
    EXPECT_EQ(system->simulationSpeed, 1);
    handle.SetTimeScale(4);
    EXPECT_EQ(system->simulationSpeed, 4);
    handle.Release(true);
    EXPECT_EQ(system->simulationSpeed, 1);
}

TEST_F(Effects, ShowOnlyWhileNeitherTheyNorTheirPlayerAreHidden) {
    Start(k_Follower);
    player->SetCullEnable(false);
    const EffectHandle handle = Bind(1);
    RunFrames();
    EXPECT_THAT(Shown(), SizeIs(1));
    // Culling was switched off before the effect was played, yet the visual appeared. It takes
    // RefreshVisible to apply the player's state to it.
    handle.RefreshVisible();
    EXPECT_THAT(Shown(), IsEmpty());
    // From here each side is switched on in turn. The player's change alone must not bring back an
    // effect that is itself inactive.
    handle.SetActive(false);
    player->SetCullEnable(true);
    EXPECT_THAT(Shown(), IsEmpty());
    handle.SetActive(true);
    EXPECT_THAT(Shown(), SizeIs(1));
}

TEST_F(Effects, AProjectileArcsToAMovingTargetAndBursts) {
    Start({}, R"({"id": 1, "objInfo": {"aasKey": "Spark"}, "delayTime": 0.25, "lifeTime": 1, "heightVal": 0.25,
                  "angle": 30, "needEndEffect": true, "endEffectObjInfo": {"aasKey": "Spark"},
                  "endEffectLifeTime": 0.25})");
    const Ref<Transform> target = MakePoint({5, 0, 0});
    Fly(1).SetTargetPoint(Point::Create(target));
    // The projectile has its target and flies on without its player. Its start also stays at (1,
    // 0, 0) when the owner moves away.
    player->Release();
    owner->SetPosition({-9, 0, 0});
    RunFrames(3);
    EXPECT_THAT(Shown(), IsEmpty());
    RunFrames();
    const Ref<Transform> arrow = Shown().at(0);
    EXPECT_THAT(arrow->position(), IsNear({1, 0, 0}));
    // An angle of 30 degrees at launch gives an upward part of sin 30 = 0.5.
    EXPECT_NEAR(arrow->forward().y, 0.5f, 1e-4f);
    target->SetPosition({9, 0, 0});
    RunFrames(8);
    // Eight frames are 0.5 s, half the flight. Halfway from x = 1 to the moved target at 9 is 5,
    // and the height is the distance 8 * heightVal 0.25 = 2.
    EXPECT_THAT(arrow->position(), IsNear({5, 2, 0}));

    target->SetPosition({1, 4, 7});
    RunFrames(8);
    EXPECT_EQ(ends, 1);
    // The visual shown now is the burst, not the arrow. It stands at the target's latest position
    // and does not take over the arrow's direction.
    ASSERT_THAT(Shown(), ElementsAre(testing::Ne(arrow)));
    EXPECT_THAT(Shown()[0]->position(), IsNear({1, 4, 7}));
    EXPECT_THAT(Shown()[0]->forward(), IsNear(k_Forward));
    // The burst lasts 0.25 s, four frames. Its end must not call back a second time.
    RunFrames(5);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(ends, 1);
}

// Start and target coincide, so there is no direction to face and the height, a share of the
// distance, is 0. Only the pitch changes, from -30 at timer 0 through 0 at 0.5 to 30 at 1.
TEST(EffectArc, WithoutADistanceStaysAtTheStartAndOnlyPitches) {
    const EffectFlyConfig config{.heightVal = 0.5f, .angle = 30};
    const float3 start(1, 2, 3);
    for (const float timer : {0.0f, 0.5f, 1.0f}) {
        float3 position{};
        quaternion rotation;
        config.GetPositionAndRotation(timer, start, start, position, rotation);
        EXPECT_EQ(position, start) << timer;
        EXPECT_LT(Angle(rotation, FromEuler({timer * 60 - 30, 0, 0})), 0.01f) << timer;
    }
}

TEST_F(Effects, AFlyEffectWithoutATargetTimesOut) {
    Start({}, k_Arrow);
    const EffectHandle handle = Fly(1);
    // Sixteen frames are one second, and the effect still waits. The next frame ends it, and
    // unlike a release by hand this calls back.
    RunFrames(16);
    EXPECT_TRUE(handle.IsVaild());
    RunFrames();
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("飞行特效等待目标超时，特效ID:1")));
}

TEST_F(Effects, AFlyEffectMayEndAsItIsShownOrLoaded) {
    Start(k_Follower, k_Arrow);
    const auto arrived = [&] {
        const EffectHandle handle = Fly(1);
        handle.SetTargetPoint(Point::Create(k_Up));
        // Two seconds exceed the arrow's 1 s life, so the effect is due to end before its visual
        // has been loaded.
        handle.Simulate(2);
        return handle;
    };
    arrived();
    DeliverInstances();
    EXPECT_EQ(ends, 1);

    // The callback gives up the test's own reference and releases the player while that player's
    // SetActive(true) is still at work. The player has to get through this, and `later` must end
    // with it.
    arrived().AddOnEffectEnd([&](EffectObjBase&) { std::exchange(player, nullptr)->Release(); });
    const EffectHandle later = Bind(1);
    player->SetActive(false);
    player->SetActive(true);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(later.IsVaild());
    RunFrames(2);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Effects, RunTheirClocksWithAVisualOfNoKnownKind) {
    Start(R"({"id": 1, "objInfo": {"type": 7}, "lifeTime": 0.5, "hideTime": 1, "moveWithObject": true})",
          R"({"id": 1, "objInfo": {"type": 7}, "lifeTime": 0.5, "needEndEffect": true,
              "endEffectObjInfo": {"type": 7}})");
    for (const EffectHandle& handle : {Watched(Bind(1)), Fly(1)}) {
        handle.SetTargetPoint(Point::Create(k_Up));
        handle.SetColor(k_Black);
        handle.SetTimeScale(2);
    }
    // At double speed eight frames count 1 s, which covers the 0.5 s lives. The bind effect would
    // need 1.5 s with its hideTime, so its callback does not wait for the fade.
    RunFrames(8);
    EXPECT_EQ(ends, 2);
}

TEST_F(Effects, APlayersReleaseEndsItsEffectsSilently) {
    Start(k_Follower, k_Arrow);
    const EffectHandle handles[] = {Watched(Bind(1)), Fly(1)};
    RunFrames();
    std::string heard;
    // Declared before the first callback because that callback captures it by reference. It gets
    // its value only when the second one is added.
    SignalToken second{};
    player->ReleaseCallBack.Add([&](EffectPlayer& released) {
        released.ReleaseCallBack.Remove(second);
        released.ReleaseCallBack.Add([&](EffectPlayer&) { heard += 'c'; });
        heard += 'a';
    });
    second = player->ReleaseCallBack.Add([&](EffectPlayer&) { heard += 'b'; });
    player->Release();
    EffectPlayer::Create({})->Release();
    // Changing the listeners during a call does not affect that call: the removed "b" is still
    // heard and the added "c" is not. The release of another player is not heard either.
    EXPECT_EQ(heard, "ab");
    EXPECT_FALSE(handles[0].IsVaild() || handles[1].IsVaild());
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(ends, 0);
}

TEST_F(Effects, HandlesAreHarmlessOnceTheirEffectsAreReusedOrFreed) {
    Start(k_Follower);
    std::vector<EffectHandle> old(150);
    std::ranges::generate(old, [&] { return Bind(1); });
    RunFrames();
    old[0].Release(false);
    std::exchange(player, EffectPlayer::Create(Point::Create(k_Up)))->Release();
    RunFrames();

    // A new effect may now take over an object that an old handle pointed to. The calls below,
    // above all Release(true), must not touch it.
    const EffectHandle successor = Bind(1);
    for (int round = 0; round < 2; ++round) {
        for (EffectHandle handle : old) {
            EXPECT_EQ(handle.ID(), 0);
            Watched(handle).SetActive(false);
            handle.SetSourcePoint(owner);
            handle.Release(true);
        }
        // The first round meets effects that may have been reused, the second comes after a full
        // collection of pooled objects.
        GCObjectManager::DoFullGC();
        RunFrames();
    }
    EXPECT_TRUE(successor.IsVaild());
    EffectManager::Instance().Release();
    EXPECT_FALSE(successor.IsVaild());
    // The player must still accept its release after the manager has gone.
    player->Release();
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Effects, AnAnchorStaysWhereItsModelWasLastSeen) {
    const std::function<void(std::unique_ptr<Model>&)> endings[] = {
        [](auto& model) { model->EndBindPointLife(); },
        [](auto& model) { model.reset(); },
        [](auto& model) { model->root = MakePoint({}); },
        [](auto& model) { model->root->sceneObject()->DestroyImmediately(); },
    };
    for (const auto& end : endings) {
        std::unique_ptr<Model> model = MakeModel();
        Point anchor = Point::Create(model.get());
        // An unknown bind point falls back to the root's position.
        EXPECT_EQ(anchor.GetPosition("Tail"), float3(1, 0, 0));
        EXPECT_EQ(anchor.GetPosition("Hand"), float3(1, 2, 0));
        // The anchor is not asked between this move and the ending, so it must answer with the
        // pose it read last, (1, 2, 0), and never sees (7, 7, 7).
        model->hand->SetPosition({7, 7, 7});
        end(model);
        EXPECT_EQ(anchor.GetPosition("Hand"), float3(1, 2, 0));
        EXPECT_EQ(anchor.TransformPoint("Hand", k_Up), float3(1, 3, 0));
    }
}

TEST_F(Effects, AModelCanBeAVisualAndAnAnchorUntilItIsReleased) {
    SchemaBridge_UKey<ScpModel>::Instance().Init([](uint32_t key, ScpModel& record) {
        record = {.KEY = key, .Type = static_cast<int32_t>(ModelAssetType::Prefab), .AssetName = "Spark", .Scale = 1};
        return true;
    });
    Start(R"({"id": 1, "objInfo": {"type": "ModelId", "modelId": 5}, "moveWithObject": true})");
    const Ref<Transform> mount = MakePoint({0, 4, 0});
    std::shared_ptr<ModelObject> model = ModelObject::Create(5, mount, nullptr, true);
    EffectHandle handle = Bind(1);
    // Model and effect load separately, so the test waits until both are there.
    ASSERT_TRUE(RunUntil([&] { return model->transform && !Shown().empty(); }));
    handle.SetSourcePoint(Point::Create(model.get()));
    handle.SetColor(k_Black);
    // A colour does not reach a visual that comes from a model.
    EXPECT_EQ(Shown()[0]->GetComponent<ParticleSystem>()->startColor, k_White);

    // The pools hand out the same model with the same root before the anchor looks again.
    const Ref<Transform> root = model->transform;
    ReleaseModel(model);
    model = ModelObject::Create(5, owner, nullptr, true);
    DeliverInstances();
    // Without this reuse the next check would prove nothing. The anchor has to tell the model's
    // new life from the old one, or the effect would jump to the owner at (1, 0, 0).
    ASSERT_EQ(model->transform, root);
    RunFrames();
    EXPECT_THAT(Shown().at(0)->position(), IsNear({0, 4, 0}));

    ReleaseModel(model);
    GCObjectManager::DoFullGC();
    RunFrames(2);
    EXPECT_THAT(Shown().at(0)->position(), IsNear({0, 4, 0}));
    handle.Release();
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Effects, SurviveTheLossOfTheirVisualsAndRoots) {
    Start(k_Follower);
    EffectHandle handle = Bind(1);
    RunFrames();
    handle.SetColor(k_Black);
    // The handle still refers to a visual whose particle system is gone, so the next colour change
    // has to cope with that.
    Shown().at(0)->GetComponent<ParticleSystem>()->DestroyImmediately();
    handle.SetColor(k_White);
    Core::GetRoot("EffectRoot")->sceneObject()->DestroyImmediately();
    RunFrames();
    handle.Release(false);
    // Playing again after the root was destroyed must still produce a visible effect.
    Bind(1);
    RunFrames();
    EXPECT_THAT(Shown(), SizeIs(1));
}

TEST_F(Effects, CanStayInFrontOfTheLensOrOnTheScreen) {
    Start(std::string(k_Follower) + R"(, {"id": 2, "objInfo": {"aasKey": "Spark"}, "bindInUISpace": true})");
    CameraManager& cameras = CameraManager::Instance();
    cameras.Create();
    EffectHandle handle;
    ASSERT_TRUE(cameras.PlayBindEffectLoop(1, handle));
    cameras.MainCameraTransform->SetPosition({0, 0, -10});
    RunFrames();
    // The camera's effects are placed one unit in front of the lens: -10 + 1 = -9.
    EXPECT_THAT(Shown().at(0)->position(), IsNear({0, 0, -9}));

    const Ref<RectangleTransform> screen = SceneObject::Create()->AddComponent<RectangleTransform>();
    // Set before the effect is played, since the visual is looked up below as a child of this
    // root.
    UIFrameWork::Instance().bindEffectRoot = screen;
    Bind(2);
    RunFrames();
    const float2 expected(cameras.mainCamera->WorldToScreenPoint(owner->position()));
    EXPECT_THAT(screen->GetChild(0)->localPosition(), IsNear({expected, 0}, 0.01f));
    cameras.Release();
    EXPECT_FALSE(handle.IsVaild());
}

TEST_F(Effects, AContainerCollectsBreadthFirstAndStopsAtNestedOnes) {
    const auto add = [](Ref<Transform> parent) {
        return SceneObject::Create("Part", parent, false)->AddComponent<ParticleSystem>();
    };
    const Ref<ParticleSystem> first = add(owner);
    const Ref<ParticleSystem> deep = add(first->transform());
    const Ref<ParticleSystem> second = add(owner);
    // A second particle system on the same object, which the result below leaves out.
    second->sceneObject()->AddComponent<ParticleSystem>();
    const Ref<ParticleSystem> nested = add(owner);
    add(nested->transform());
    // Its own container makes this object a border: neither it nor its child is collected for the
    // owner. It has to exist before the owner's container is asked for.
    EffectComponentContainer::Get(nested->sceneObject());
    const auto found = EffectComponentContainer::Get(owner->sceneObject())->particles();
    // Breadth first puts both direct children ahead of `deep`. Depth first would give first, deep,
    // second.
    EXPECT_EQ(std::vector(found.begin(), found.end()), (std::vector{first, second, deep}));
}

} // namespace
} // namespace orrin::test
