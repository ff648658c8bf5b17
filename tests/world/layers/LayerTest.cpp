/*
 * Tests how a world layer builds and drops cells round the camera, shifts its origin, and is
 * switched, cached, preset and released. The tests drive the world through `Enter`, `LookAt` and
 * `SwitchWorldLayer`, then compare the built cells, the instance counts and what `witness` heard.
 * Several provoke awkward moments: a switch from inside a notification, a restarted load, an
 * object left in a cell. The last one repeats long random runs and compares their totals.
 */
#include "WorldTest.h"
#include "engine/math/Random.h"
#include "world/culling/FrustumCulling.h"
#include "world/objects/MapSceneObjBase.h"
#include "world/scenes/GameSceneTransform.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Layers : public WorldTest {
protected:
    std::vector<int2> BuiltCells() const {
        std::vector<int2> cells;
        for (const auto& [index, scene] : *world.GetMaybeActiveScenes()) {
            cells.push_back(index);
        }
        return cells;
    }
};

// Appends each callback to one string, so that a test checks their order as well as their number.
struct Banner : MapSceneObjBase {
    void OnVisible() override { calls += "visible "; }
    void OnInvisible() override { calls += "invisible "; }
    void OnDisable() override { calls += "disabled "; }
    void OnRelease() override { calls += "released"; }

    std::string calls;
};

TEST_F(Layers, WindowFollowsTheCameraAndTakesTheOriginAlong) {
    Enter("Map", map);
    EXPECT_THAT(BuiltCells(), ElementsAre(int2(0, 0), int2(0, 1), int2(1, 0), int2(1, 1)));
    EXPECT_THAT(witness->heard, ElementsAre("active 0,0", "18 0,0"));
    EXPECT_EQ(CountIn({0, 0}), 3);

    witness->heard.clear();
    LookAt(90'050, 70'050);
    // The new cell is announced before the old one is let go, and the two sides mirror each other:
    // the controller hears `active` before event 18, but `inactive` after event 19.
    EXPECT_THAT(witness->heard, ElementsAre("active 900,700", "18 900,700", "19 0,0", "inactive 0,0"));
    // Cells are 100 wide, so x = 90,050 lies in cell 900 and the origin moves by 900 * 100 =
    // 90,000. In world space the camera is then at 50 and cell 901 starts at 100.
    EXPECT_EQ(world.CurrentLayer()->WorldOffset(), double3(-90'000, 0, -70'000));
    EXPECT_THAT(CameraManager::Instance().MainCameraTransform->position(), IsNear({50, 10, 50}));
    EXPECT_THAT(world.GetOrCreateScene({901, 700})->Root().transform->position(), IsNear({100, 0, 0}));
    EXPECT_EQ(world.GetOrCreateScene({901, 700})->Root().name(), "Scene_901_700");
    EXPECT_EQ(CountIn({900, 700}), 3);
    EXPECT_THAT(world.TransformWorldToScene({130, 2, 40}, {901, 700}), IsNear({30, 2, 40}));
    EXPECT_THAT(world.TransformSceneToWorld({30, 2, 40}, {901, 700}), IsNear({130, 2, 40}));
    // The index comes from the global position, not from one relative to the shifted origin. -0.5
    // rounds down to cell -1 instead of towards 0, and a coordinate too large for an int stops at
    // the greatest one.
    EXPECT_EQ(world.GetSceneIndex({-0.5, 0, 1e300}), int2(-1, INT32_MAX));
    EXPECT_THROW(world.GetOrCreateScene({1000, 0}), IndexOutOfRangeError);

    LookAt(250, 250);
    EXPECT_EQ(CountCells("Map"), 8);
    // The map ends at 1000 * 100 = 100,000, so no cell is in reach, though the layer is still
    // current.
    LookAt(200'000, 50);
    EXPECT_THAT(BuiltCells(), IsEmpty());

    // An empty name leaves the world without a layer. Conversions then return their input, and
    // `readyCount` stays at 1, since neither the moves nor this switch announce a ready world.
    world.SwitchWorldLayer("", {}, nullptr);
    RunFrames();
    EXPECT_EQ(CountCells("Map"), 0);
    EXPECT_THAT(world.TransformSceneToWorld({1, 2, 3}, {4, 5}), IsNear({1, 2, 3}));
    EXPECT_EQ(witness->readyCount, 1);
    EXPECT_THROW(world.GetCacheEnable(""), InvalidOperationError);
}

TEST_F(Layers, TransformHoldsItsCellOutsideTheWindow) {
    Enter("Map", map);
    EXPECT_THROW(world.GetOrCreateScene({1, 0})->CreateTransform(1, ""), IndexOutOfRangeError);
    // A transform keeps its cell built: once the camera is in cell 5, cell (1, 0) lies outside the
    // window and stays only because of the farm.
    const auto farm = world.GetOrCreateScene({1, 0})->CreateTransform(0, "Farm");
    farm->SetPositionWS({130, 0, 40});
    EXPECT_EQ(farm->transform()->parent()->name(), "Farm");
    EXPECT_EQ(farm->positionGS(), double3(230, 0, 40));

    LookAt(550, 50);
    // With the origin now at x = 500, cell 1 begins at 100 - 500 = -400, and the farm's 30 within
    // the cell gives -370.
    EXPECT_THAT(farm->positionWS(), IsNear({-370, 0, 40}));
    EXPECT_THAT(farm->positionSS(), IsNear({30, 0, 40}));
    farm->Release();
    // Releasing only gives up the hold; the cell itself goes when frames run.
    EXPECT_TRUE(world.GetMaybeActiveScenes()->contains({1, 0}));
    RunFrames();
    EXPECT_FALSE(world.GetMaybeActiveScenes()->contains({1, 0}));
}

TEST_F(Layers, CachedLayerComesBackWithoutBuildingMore) {
    const GameWorldBuildInfo city = MapOf("Plain", 1, 2);
    world.SetCacheEnable("City", true);
    Enter("City", city);
    const auto layer = world.CurrentLayer();
    Enter("Map", map);
    // A cached layer is hidden, not destroyed, so coming back has to give the same object with the
    // same two cells. The uncached map loses its cells on that switch.
    EXPECT_FALSE(layer->RootTransform()->sceneObject()->activeSelf());
    Enter("City", city);
    EXPECT_EQ(world.CurrentLayer(), layer);
    EXPECT_EQ(CountCells("City"), 2);
    EXPECT_EQ(CountCells("Map"), 0);
    EXPECT_EQ(CountIn({0, 0}), 3);

    // Left while a restarted load is under way: its cell is cached at once.
    world.SwitchWorldLayer("City", city, witness);
    world.SwitchWorldLayer("Map", map, witness);
    EXPECT_EQ(layer->GetMaybeActiveScenes().size(), 0);
    Enter("City", city);

    // Released while a restarted load is under way, and its cell is still built.
    world.SwitchWorldLayer("City", city, witness);
    world.SetCacheEnable("City", false);
    Enter("Map", map);
    EXPECT_EQ(CountCells("City"), 0);
}

TEST_F(Layers, PresetCallbackMayPresetAndSwitch) {
    std::string calls;
    world.PresetBuildInfo("A", map, [&] {
        for (int i = 0; i < 20; ++i) {
            world.GetCacheEnable(std::to_string(i));
        }
        // Replaces the preset of A from inside its own callback. The outer callback still uses its
        // captures afterwards, for `first `, so it has to stay alive until it returns. The inner
        // one runs later, hence the order.
        world.PresetBuildInfo("A", map, [&] {
            world.SwitchWorldLayer("A", map, witness);
            calls += "second";
        });
        calls += "first ";
    });
    EXPECT_FALSE(world.AssetLoadDone());
    ASSERT_TRUE(RunUntil([&] { return witness->readyCount == 1; }));
    Settle();
    EXPECT_EQ(calls, "first second");

    // A switch drops the callback of a preset that has not run yet.
    world.PresetBuildInfo("B", map, [&] { calls += " dropped"; });
    Enter("B", map);
    EXPECT_EQ(calls, "first second");
}

TEST_F(Layers, ListenersMaySwitchTheLayerAtAnyPoint) {
    witness->reaction = [&] { world.SwitchWorldLayer("Other", map, witness); };
    for (const bool isCached : {false, true}) {
        for (const char* trigger : {"active", "18", "19", "inactive"}) {
            SCOPED_TRACE(trigger);
            world.SetCacheEnable("Map", isCached);
            // Back to cell (0, 0), so that the move to (550, 550) leaves one cell and enters
            // another, which raises all four notices.
            eye.position = {50, 10, 50};
            Enter("Map", map);
            // Set only after `Enter`, whose own `active` and 18 would otherwise set off the
            // reaction too early.
            witness->trigger = trigger;
            LookAt(550, 550);
            EXPECT_EQ(world.CurrentLayer()->RootTransform()->name(), "WorldLayer_Other");
            EXPECT_EQ(CountIn({5, 5}), 3);

            // And again while that layer is being left.
            Enter("Map", map);
            witness->trigger = "19";
            // Leaving Map raises 19, and the reaction asks for Other in the middle of the switch
            // to Third. Neither Map nor Other may hold a cell in the end.
            Enter("Third", map);
            // A cached Map would still have its cells in the count below.
            world.SetCacheEnable("Map", false);
            EXPECT_EQ(CountCells("Map") + CountCells("Other"), 0);
        }
    }
}

TEST_F(Layers, WhatTheModuleLeavesInACellIsReportedAndTheRestIsReleased) {
    Enter("Map", map);
    const auto banner = world.GetOrCreateScene({0, 0})->CreateWorldObject<Banner>(BoundsSphere({}, 1));
    EXPECT_THROW(banner->Init(banner->Scene()), InvalidOperationError);
    RunFrames(2);
    EXPECT_EQ(banner->calls, "");
    banner->ScaleBounds(100);
    RunFrames(2);
    EXPECT_EQ(banner->calls, "visible ");

    // The switch throws and the cell stays, so the banner can still be released in the ordinary
    // way. As it is visible, it is then told that it is invisible before it is disabled.
    EXPECT_THAT([&] { world.SwitchWorldLayer("Other", map, witness); },
                testing::ThrowsMessage<Error>(HasSubstr("m_SceneObjects.Count=1")));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Scene Object未释放：")));
    EXPECT_EQ(CountCells("Map"), 1);
    banner->Release();
    EXPECT_EQ(banner->calls, "visible invisible disabled released");

    Enter("Other", map);
    const auto farm = world.GetOrCreateScene({0, 0})->CreateTransform(0, "Farm");
    EXPECT_THAT([&] { world.SwitchWorldLayer("", {}, nullptr); }, testing::ThrowsMessage<Error>("对象未完全释放！"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("typeName=Farm")));
    // Given back here because the fixture's destructor goes on to release the world.
    farm->Release();
}

// Counts the root as well, so a leaf gives 1 and a root with two leaves gives 3.
int CountBelow(Ref<Transform> root) {
    int count = 1;
    for (int i = 0; i < root->childCount(); ++i) {
        count += CountBelow(root->GetChild(i));
    }
    return count;
}

TEST_F(Layers, NothingGrowsInALongRandomRun) {
    const GameWorldBuildInfo city = MapOf("Plain", 3, 2);
    GameWorldManager::MaxWaitUnloadAssetCount = 1;
    world.SetCacheEnable("City", true);
    Random random(7);
    // The generator is not reseeded, so the runs take different routes. They all end with the same
    // two layers and camera positions, which makes their totals comparable.
    const auto wander = [&] {
        for (int step = 0; step < 1500; ++step) {
            // About 1500 * 0.02 = 30 switches a run, some of them to the layer that is already
            // current.
            if (random.NextFloat(0, 1) < 0.02f) {
                const bool toCity = random.NextFloat(0, 1) < 0.5f;
                world.SwitchWorldLayer(toCity ? "City" : "Map", toCity ? city : map, witness);
            }
            const double3 move(random.NextFloat(-60, 60), random.NextFloat(-20, 20), random.NextFloat(-60, 60));
            eye.position = glm::clamp(eye.position + move, double3(0, 10, 0), double3(900, 120, 900));
            // Heights from 10 to 120 give levels 0 to 3.
            world.SetRenderLOD(ToInt(eye.position.y / 40));
            RunFrames();
        }
        // The city at its largest, and a fresh map.
        eye.position = {150, 500, 150};
        Enter("City", city);
        eye.position = {50, 10, 50};
        Enter("Map", map);
        AssetManager::Instance().UnloadUnusedAssets(AssetTypeMask(AssetType::MapScene), true);
        RunFrames();
        return std::tuple(CountBelow(Core::GetRoot("World")), CountCells("City"), Operation::openCount(),
                          GameWorldManager::FrustumCulling().Count());
    };
    // The first run may fill caches; by the third nothing may have been added.
    const auto early = wander();
    wander();
    EXPECT_EQ(wander(), early);

    // Cached cells outlive a switch, so caching has to be off before the counts can reach 0.
    world.SetCacheEnable("City", false);
    world.SwitchWorldLayer("", {}, nullptr);
    AssetManager::Instance().UnloadUnusedAssets(AssetTypeMask(AssetType::MapScene), true);
    EXPECT_EQ(CountCells("City") + CountCells("Map") + CountParked(), 0);
    EXPECT_EQ(GameWorldManager::FrustumCulling().Count(), 0);
    EXPECT_EQ(Operation::openCount(), 0);
}

} // namespace
} // namespace orrin::test
