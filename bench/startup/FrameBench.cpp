/*
 * Times a frame of the running game, once empty and once with a full battle against one a fifth
 * its size. The launcher gets BenchLoop as its main loop, and Battle hangs its crowd step on that
 * loop's two static hooks, so the work happens inside FrameLoop::RunFrame. Setup is layered:
 * EnterOnce starts the game stage, PrepareBattles loads what battles share, and Battle's
 * constructor builds one battle and waits for it to appear. Its destructor takes the battle down
 * again, since the process may run another.
 */
#include <deque>

#include "core/app/Core.h"
#include "engine/base/files/Files.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "fx/effects/EffectManager.h"
#include "render/batched/BRGRenderManager.h"
#include "sim/crowd/ORCAScene.h"
#include "sim/troops/TestTroop.h"
#include "startup/Framework.h"
#include "startup/GameCore.h"
#include "startup/Launcher.h"
#include "startup/launch/HotUpdateDll.h"
#include "support/Bench.h"
#include "support/Effects.h"
#include "support/Forms.h"
#include "support/GameData.h"
#include "support/Labels.h"
#include "support/Worlds.h"
#include "world/scenes/GameSceneTransformRoot.h"

namespace orrin::bench {
namespace {

/// Does what the benchmark running in it asks.
class BenchLoop final : public IGameMainLoop {
public:
    // The hooks are static because the launcher creates the loop and a benchmark has no hold on
    // the object. They are called unchecked, so an idle hook is an empty lambda, not an empty
    // std::function, which would throw.
    static inline std::function<void()> onUpdate = [] {};
    static inline std::function<void()> onLateUpdate = [] {};

private:
    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override { onUpdate(); }
    void OnLateUpdate() override { onLateUpdate(); }
    void OnApplicationPause() override {}
    void OnApplicationResume() override {}
    void DrawGizmos() override {}
};

void EnterGameStage() {
    InstallFramework();
    test::SupplyEmptyGameData();
    test::Publish(test::k_QuadShaderPath, test::k_QuadShader);
    HotUpdateDll::InitAssemblyInEditor(*MakeAsset<HotUpdateAssemblys>());
    // The factory must be in place before the stage is set to Game below. Other stages get a null
    // pointer from it.
    Core::SetStageFactory(
        [](CoreType type) { return type == CoreType::Game ? std::make_unique<GameCore>() : nullptr; });
    Scene::Load(JsonDocument(Files::ReadText(SAMPLE_PACKAGE "/StartScene.json")).root());
    FrameLoop::RunFrame();
    Core::SetCurStep(CoreType::Game);
}

void EnterOnce() {
    // Both benchmarks go through here, and repeated calls in a process must not start the stage
    // twice.
    [[maybe_unused]] static const bool entered = (EnterGameStage(), true);
}

void EmptyFrame(benchmark::State& state) {
    EnterOnce();
    Measure(state, [] { FrameLoop::RunFrame(); });
}

ORRIN_BENCHMARK("Frame/Empty", EmptyFrame);

/// What one battle on the map has, at its full size or at a fraction of it.
struct BattleSize {
    int soldiers = 3000;
    int agents = 1000;
    int labels = 500;
    int effects = 200;

    BattleSize operator/(int divisor) const {
        // Divided by 5, the battle has 600 soldiers, 200 agents, 100 labels and 40 effects.
        // Divisors should leave soldiers a multiple of 50 and effects even, or WaitUntilAllIsThere
        // waits for some that were never added.
        return {soldiers / divisor, agents / divisor, labels / divisor, effects / divisor};
    }
};

constexpr float k_Step = 1.0f / 60;
constexpr int k_Rows = 5;
constexpr int k_Columns = 10;
constexpr int k_TroopsAbreast = 10;
constexpr float k_TroopSpacing = 12;
constexpr int k_LabelColumns = 25;
constexpr float k_AgentSpacing = 1.5f;
constexpr int k_AgentColumns = 32;
constexpr float k_Field = 400;

/// Loads what every battle uses: the map's scene, the soldier, the effect and the form.
void PrepareBattles() {
    // Comes first because the steps below work on a game stage that is already running.
    EnterOnce();
    // What a module starts as it enters the game stage.
    BRGRender::BRGRenderManager::Instance()->Init(BRGRender::BRGRenderProperticesSchema::ForWorldShader());
    Clock::SetFixedStep(k_Step);
    // Static, so the soldier's asset outlives this function and serves each later battle.
    static const Immortal<AssetRef<GPUSkinningMeshRenderAsset>> soldier(test::TestTroop::Prepare());
    test::PublishScene("Plain");
    GameSceneTransformRoot::Init({"Buildings"});
    LoadEffects();
    // The effect manager takes its data as it is created, which a module's pre-loading would have loaded before.
    EffectManager::Instance().Release();
    EffectManager::Instance().Create();
    test::PublishAsset("UI/Bag", MakeBagForm(UIType::Window));
    // The address must match the path published just above, as it is how opening the form finds
    // its asset.
    UIFrameWork::Instance().InitUIAddress(R"({"all": [{"key": "UIBagForm", "value": "UI/Bag"}]})");
}

/// Troops march in circles through a crowd of two halves that cross each other, among labels that sway and effects that
/// follow and fly, under a form, on a map of a thousand cells a side seen from above.
class Battle : NonCopyable {
public:
    explicit Battle(const BattleSize& size) {
        // Runs before anything else in the constructor, since the labels, the camera and the map
        // rely on what it prepares.
        [[maybe_unused]] static const bool prepared = (PrepareBattles(), true);
        m_Sprite = SetUpLabels();
        CameraManager::Instance().AddVirtualCamera(&m_Eye);
        GameWorldManager::MaxWaitUnloadAssetCount = 8;
        GameWorldManager::Instance().SwitchWorldLayer("Map", test::MapOf("Plain", k_MapSide), nullptr);
        // The eye hangs over the middle of the map, 120 units up.
        m_Eye.position = {k_MapSide * test::k_CellSide / 2, 120, k_MapSide * test::k_CellSide / 2};
        // World space follows the camera: the army is placed in it once the map has settled round the eye.
        do {
            FrameLoop::RunFrame();
        } while (!GameWorldManager::Instance().AssetLoadDone());
        m_Army = SceneObject::Create("Army")->transform();
        // Multiplying by (1, 0, 1) drops the eye's height, which puts the army on the ground below
        // it. The shift roughly centres the full block of troops, 108 units wide and 60 deep.
        m_Army->SetPosition(GameWorldManager::Instance().TransformGameSpaceToWorld(m_Eye.position * double3(1, 0, 1)) -
                            float3(60, 0, 40));
        AddTroops(size.soldiers);
        AddCrowd(size.agents);
        AddLabels(size.labels);
        AddEffects(size.effects);
        UIBagForm::Instance().Open();
        // Set only once the crowd is initialised, and before the wait below, whose frames already
        // run both hooks.
        BenchLoop::onUpdate = [this] { BeginCrowd(); };
        BenchLoop::onLateUpdate = [this] { EndCrowd(); };
        WaitUntilAllIsThere(size);
    }

    ~Battle() {
        // The hooks hold this object, and the frame at the end of the destructor would call them
        // on a crowd that is already closed.
        BenchLoop::onUpdate = [] {};
        BenchLoop::onLateUpdate = [] {};
        UIBagForm::Instance().Close(true);
        m_Troops.clear();
        m_Crowd.Uninit();
        // Ends every effect.
        EffectManager::Instance().Release();
        // Created again at once, so that the next battle finds a manager to play its effects with.
        EffectManager::Instance().Create();
        m_Army->sceneObject()->DestroyImmediately();
        // Labels live in the HUD layer, not under what they follow.
        for (const Ref<HUDCanvas> label : m_Labels) {
            label->sceneObject()->DestroyImmediately();
        }
        CameraManager::Instance().RemoveVirtualCamera(&m_Eye);
        GameWorldManager::Instance().SwitchWorldLayer({}, {}, nullptr);
        FrameLoop::RunFrame();
    }

    /// One frame of the game stage, after the troops have been moved on.
    void Frame() {
        for (test::TestTroop& troop : m_Troops) {
            Transform& at = *troop.transform;
            at.SetPositionAndRotation(at.position() + at.forward() * troop.moveSpeed() * k_Step,
                                      Normalize(at.rotation() * AngleAxis(10 * k_Step, k_Up)));
        }
        // The labels' targets hang under this one transform, so moving it moves each label. The
        // sway reaches 1 unit to either side and repeats after about 63 frames.
        m_Banners->SetLocalPosition({std::sin(m_Time += 0.1f), 2, 0});
        FrameLoop::RunFrame();
    }

private:
    static constexpr int32_t k_MapSide = 1000;

    void AddTroops(int soldiers) {
        // 600 soldiers make 12 troops, and troop 11 stands 12 units along x and z from the army.
        // Troops take the army's position but are not attached to it here, which is why the
        // destructor clears them separately.
        for (int i = 0; i < soldiers / (k_Rows * k_Columns); ++i) {
            test::TestTroop& troop = m_Troops.emplace_back(k_Rows, k_Columns);
            troop.isMoving = true;
            troop.transform->SetPosition(m_Army->position() +
                                         float3(i % k_TroopsAbreast, 0, i / k_TroopsAbreast) * k_TroopSpacing);
            troop.render->SetActive(true);
        }
    }

    void AddCrowd(int agents) {
        const ORCA::AgentSchema schema{.weight = 0.5f,
                                       .speed = 2,
                                       .radius = 0.5f,
                                       .maxNeighbors = 10,
                                       .neighborDist = 5,
                                       .timeHorizon = 2,
                                       .objectTypeMask = 1};
        // Agents live in the crowd scene alone, without scene objects, so their places count from
        // its origin and not from the army.
        m_Crowd.Init();
        for (int i = 0; i < agents; ++i) {
            // Agent 33 starts at (1.5, 1.5) and, being odd, heads for x = -398.5. With 32 columns,
            // whole columns share a heading and neighbouring ones cross.
            const float2 home = float2(i % k_AgentColumns, i / k_AgentColumns) * k_AgentSpacing;
            const float2 heading{i % 2 == 0 ? 1 : -1, 0};
            m_Crowd.CreateAgent(schema, home, home + heading * k_Field);
        }
    }

    void AddLabels(int labels) {
        m_Banners = SceneObject::Create("Banners", m_Army)->transform();
        for (int i = 0; i < labels; ++i) {
            const Ref<Transform> target = SceneObject::Create("Banner", m_Banners)->transform();
            // Target 27 sits at (8, 0, 4) from the banners' transform.
            target->SetLocalPosition(float3(i % k_LabelColumns, 0, i / k_LabelColumns) * 4.0f);
            m_Labels.push_back(AddBatchedLabel(target, m_Sprite, "Soldier"));
        }
    }

    void AddEffects(int effects) {
        // Each unit plays a pair, so 200 effects need 100 units.
        for (int i = 0; i < effects / 2; ++i) {
            const Ref<Transform> unit = SceneObject::Create("Unit", m_Army)->transform();
            unit->SetLocalPosition(float3(i % k_LabelColumns, 0, i / k_LabelColumns) * 4.0f);
            PlayEffectPair(unit);
        }
    }

    void WaitUntilAllIsThere(const BattleSize& size) {
        // Counts what has really appeared, as soldiers, effects and the form may come some frames
        // after they are asked for. Timing sooner would measure loading and a half-empty battle.
        // There is no time limit.
        while (!GameWorldManager::Instance().AssetLoadDone() ||
               Core::GetRoot("TroopSoldierRender")->childCount() < size.soldiers ||
               CountEffectVisuals() < size.effects || !UIFrameWork::Instance().IsOpen(UIBagForm::Instance())) {
            // Whole battle frames, so the troops are already marching and the crowd stepping while
            // the rest loads.
            Frame();
        }
    }

    void BeginCrowd() {
        // Kept in a member because the job begins in the loop's update and is applied and disposed
        // of in its late update, leaving the rest of the frame between them for it to run.
        m_CrowdJob = m_Crowd.GetJobContainer();
        m_CrowdJob.BeginMoveJob(k_Step);
    }

    void EndCrowd() {
        m_Crowd.ApplyJobContainer(m_CrowdJob);
        m_CrowdJob.Dispose();
    }

    test::Eye m_Eye;
    AssetRef<Sprite> m_Sprite;
    Ref<Transform> m_Army;
    Ref<Transform> m_Banners;
    std::vector<Ref<HUDCanvas>> m_Labels;
    // A deque does not move its elements as it grows, so a troop stays where it was built.
    std::deque<test::TestTroop> m_Troops;
    ORCA::ORCAScene m_Crowd;
    ORCA::ORCAJobContainer m_CrowdJob;
    float m_Time = 0;
};

void BattleFrame(benchmark::State& state, int divisor) {
    // The battle is built and fully loaded here, outside the timing.
    Battle battle(BattleSize() / divisor);
    RecordingDevice::Counts& counts = RecordingDevice::Current().counts;
    Measure(state, [&] {
        // Cleared per frame, so the counters show the last frame alone. They are read before the
        // battle is destroyed, which runs one more frame.
        counts = {};
        battle.Frame();
    });
    state.counters["draws"] = static_cast<double>(counts.draws);
    state.counters["instances"] = static_cast<double>(counts.instances);
}

ORRIN_BENCHMARK("Frame/Battle", BattleFrame, 1);
ORRIN_BENCHMARK("Frame/Battle/baseline", BattleFrame, 5);

} // namespace
} // namespace orrin::bench

// Adds nothing to the list: the benchmarks load what they need themselves.
void Launcher_GetPreLoading(std::vector<std::shared_ptr<orrin::IPreLoading>>&) {}

void Launcher_GetMainLoop(std::shared_ptr<orrin::IGameMainLoop>& mainLoop) {
    // This is how the hooks of BenchLoop come to be called by the engine's frame.
    mainLoop = std::make_shared<orrin::bench::BenchLoop>();
}
