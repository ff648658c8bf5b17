#include "core/app/Core.h"
#include "core/app/Main.h"
#include "core/app/OrrinTime.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CustomDatas.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/SceneTemplate.h"
#include "fx/effects/EffectDataSet.h"
#include "fx/effects/EffectManager.h"
#include "fx/effects/EffectPlayer.h"
#include "support/Bench.h"
#include "support/Publish.h"

namespace orrin::bench {
namespace {

constexpr uint32_t k_EffectId = 1;

void LoadContent() {
    SceneObject::Create("Main")->AddComponent<Main>();
    const EffectObjectInfo visual{.aasKey = "Spark"};
    test::PublishAsset(visual.aasKey, MakeAsset<SceneTemplate>(SceneObject::Create()));
    const AssetRef<EffectDataSet> data = MakeAsset<EffectDataSet>();
    data->totalBindData = {{.id = k_EffectId, .objInfo = visual, .rotateWithObject = true, .moveWithObject = true}};
    data->totalFlyData = {{.id = k_EffectId, .objInfo = visual, .heightVal = 0.3f, .angle = 30, .lifeTime = 1e6f}};
    data->FinishLoading();
    test::PublishAsset("Effects", data);
    CustomDatas::Instance().Init({"Effects"});
    while (!CustomDatas::Instance().LoadDone()) {
        FrameLoop::RunFrame();
    }
}

/// One effect that follows the unit and one that flies at it.
void PlayPair(Ref<Transform> unit) {
    EffectHandle handle;
    EffectPlayer::Default()->PlayBindEffectLoop(k_EffectId, handle);
    handle.SetSourcePoint(unit);
    EffectPlayer::Default()->PlayFlyEffect(k_EffectId, handle);
    handle.SetTargetPoint(EffectPlayerPointInfo::Create(unit));
}

int CountVisuals() {
    const Ref<Transform> root = Core::GetRoot("EffectRoot");
    return root->GetChild(0)->childCount() + root->GetChild(1)->childCount();
}

void Frame(benchmark::State& state, int effects) {
    [[maybe_unused]] static const bool loaded = (LoadContent(), true);
    AssetManager& assets = AssetManager::Instance();
    EffectManager& manager = EffectManager::Instance();
    assets.Create();
    manager.Create();
    const Ref<Transform> army = SceneObject::Create("Army")->transform();
    for (int i = 0; i < effects / 2; ++i) {
        const Ref<Transform> unit = SceneObject::Create("Unit", army)->transform();
        unit->SetLocalPosition(float3(i, 0, 10));
        PlayPair(unit);
    }
    while (CountVisuals() < effects) {
        FrameLoop::RunFrame();
        assets.Update();
    }
    OrrinTime::deltaTime = 1.0f / 60;
    Measure(state, [&] {
        army->SetLocalPosition(army->localPosition() + k_Forward * OrrinTime::deltaTime);
        manager.Update();
    });
    manager.Release();
    assets.Release();
    army->sceneObject()->DestroyImmediately();
}

ORRIN_BENCHMARK("Effects/Frame", Frame, 2000);
ORRIN_BENCHMARK("Effects/Frame/baseline", Frame, 200);

} // namespace
} // namespace orrin::bench
