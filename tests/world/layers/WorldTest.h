/*
 * Gives the world tests a world, a camera, a published scene and a listener. A test may change
 * `plain`, `map` or `eye`, calls `Enter` to switch layers and wait, then moves with `LookAt` and
 * reads the counts or what the witness heard. Waiting means running frames until the ready event
 * has come and loading has been quiet for a while.
 */
#pragma once

#include "core/app/Core.h"
#include "core/events/EventManager.h"
#include "core/events/StaticEventID.h"
#include "support/FrameworkTest.h"
#include "support/Worlds.h"

namespace orrin::test {

/// Writes down what it hears, both as the controller and from the bus.
struct Witness : IGameWorldController, IEventSink {
    Witness() {
        EventExtention::SubscribeEvents(
            this, {StaticEventID::WorldReadly, StaticEventID::GameSceneActive, StaticEventID::GameSceneDeactive});
    }

    bool SceneIsUsing(GameScene&) override { return false; }
    bool NeedLoadNavgation(const std::string&) override { return wantsNavigation; }
    void OnSceneActive(GameScene& scene) override { Hear("active", scene); }
    void OnSceneInactive(GameScene& scene) override { Hear("inactive", scene); }

    bool OnEvent(uint32_t id, EventContextBase* context) override {
        if (id == StaticEventID::WorldReadly) {
            ++readyCount;
        } else {
            // Relies on both remaining subscribed events carrying a scene. The number serves as
            // the name, as in `18 0,0`.
            Hear(std::to_string(id), *EventContext<std::shared_ptr<GameScene>>::From(context).arg);
        }
        return true;
    }

    void Hear(const std::string& what, const GameScene& scene) {
        heard.push_back(fmt::format("{} {},{}", what, scene.Index().x, scene.Index().y));
        if (what == trigger) {
            // Cleared first, because the reaction may switch layers and so make the witness hear
            // the same thing again before it returns.
            trigger.clear();
            reaction();
        }
    }

    std::vector<std::string> heard;
    int readyCount = 0;
    bool wantsNavigation = false;
    /// The next time it hears `trigger`, it runs `reaction`.
    std::string trigger;
    std::function<void()> reaction;
};

class WorldTest : public FrameworkTest {
protected:
    // The members still exist at this point, so `witness` can hear what the release reports.
    ~WorldTest() override { world.Release(); }

    void Enter(const std::string& name, const GameWorldBuildInfo& info) {
        // Taken before the switch, so that a ready event raised during it counts too.
        const int readyCount = witness->readyCount;
        world.SwitchWorldLayer(name, info, witness);
        ASSERT_TRUE(RunUntil([&] { return witness->readyCount > readyCount; }));
        Settle();
    }

    /// Until everything in view is there.
    static void Settle() {
        constexpr int k_QuietFrames = 8;
        int quietFrames = 0;
        ASSERT_TRUE(RunUntil([&] {
            const bool isLoading =
                AssetManager::Instance().GetLoadingAssetCount(AssetTypeMask(AssetType::MapScene)) > 0;
            // A single load starts the count again, so loads that follow each other with short
            // gaps are all waited for. The wait ends at the ninth quiet check in a row.
            quietFrames = isLoading ? 0 : quietFrames + 1;
            return quietFrames > k_QuietFrames;
        }));
    }

    void LookAt(double x, double z, double height = 10) {
        eye.position = {x, height, z};
        Settle();
    }

    /// How many instances the cell has.
    int CountIn(int2 index) const { return world.GetOrCreateScene(index)->SceneObjectRoot().transform->childCount(); }
    /// Built or cached.
    int CountCells(const std::string& layer) const { return world.GetRoot("WorldLayer_" + layer)->childCount(); }
    static int CountParked() { return Core::GetRoot("WorldAssetObjCache")->childCount(); }

    // Members are initialised in this order, so `Plain` is published before `map` names it.
    GameWorldManager& world = GameWorldManager::Instance();
    Eye& eye = SceneObject::Create("Driver")->AddComponent<WorldDriver>()->eye;
    std::shared_ptr<Witness> witness = std::make_shared<Witness>();
    AssetRef<SceneSerializeData> plain = PublishScene("Plain");
    GameWorldBuildInfo map = MapOf("Plain", 1000);
};

} // namespace orrin::test
