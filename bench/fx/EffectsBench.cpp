/*
 * Times an update of the effect manager while the units that carry the effects move. Content is
 * loaded once per process, but the managers and the units are made and taken down in each call.
 */
#include "support/Effects.h"

#include "core/app/Main.h"
#include "core/app/OrrinTime.h"
#include "core/assets/AssetManager.h"
#include "engine/host/FrameLoop.h"
#include "fx/effects/EffectManager.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

void LoadContent() {
    SceneObject::Create("Main")->AddComponent<Main>();
    LoadEffects();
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
        PlayEffectPair(unit);
    }
    // Loading takes frames, so the timing waits until the visuals exist. Half as many units each
    // play a pair, so keep the count even, or the loop would wait for one that no unit plays.
    while (CountEffectVisuals() < effects) {
        FrameLoop::RunFrame();
        assets.Update();
    }
    // Set after the waiting frames; from here on no frame runs, and the army moves 1/60 of a unit
    // per iteration.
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
