/*
 * Times taking a pooled effect instance from the asset manager and giving it back, against cloning
 * and destroying such a template directly, and times the manager's update over loaded entries.
 * Benchmarks that use the manager get it from StartAssets, which creates it, and release it at
 * their end, so the next call starts by creating it again. The entry object and the published
 * template are static and outlive those rounds.
 */
#include "core/app/Main.h"
#include "core/assets/AssetManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/app/FrameStep.h"
#include "engine/scene/SceneTemplate.h"
#include "support/Bench.h"
#include "support/Publish.h"

namespace orrin::bench {
namespace {

constexpr int k_TemplateObjects = 20;

AssetManager& StartAssets() {
    [[maybe_unused]] static const Ref<Main> entry = SceneObject::Create("Main")->AddComponent<Main>();
    AssetManager::Instance().Create();
    return AssetManager::Instance();
}

AssetRef<SceneTemplate> MakeTemplate() {
    constexpr int k_Branching = 4;
    std::vector<Ref<Transform>> tree = {SceneObject::Create()->transform()};
    // Parents come from the list itself: i / 4 is at most i, so the parent already exists. Parts 1
    // to 4 hang from the root, 5 to 8 from part 1 and 17 to 19 from part 4, which makes 20 objects
    // with the root.
    for (int i = 0; i < k_TemplateObjects - 1; ++i) {
        tree.push_back(SceneObject::Create("Part", tree[i / k_Branching])->transform());
    }
    return MakeAsset<SceneTemplate>(tree.front()->sceneObject());
}

void TakeAndReturn(benchmark::State& state) {
    const std::string key = "Effects/Explosion";
    [[maybe_unused]] static const bool published = (test::PublishAsset(key, MakeTemplate()), true);
    AssetManager& assets = StartAssets();
    Measure(state, [&] {
        const InstanceHandlerPtr handler = assets.Instantiate(key, AssetType::Effect);
        handler->ServeNow();
        benchmark::DoNotOptimize(handler->mAsset()->transform());
        handler->Release();
    });
    assets.Release();
}

void CloneAndDestroy(benchmark::State& state) {
    const AssetRef<SceneTemplate> original = MakeTemplate();
    Measure(state, [&] {
        original->root()->Clone()->Destroy();
        // No frame runs here, so the destruction step is emitted by hand within the timed body.
        OnFrameStep(FrameStep::Destruction).Emit();
    });
}

void IdlePass(benchmark::State& state, int entries) {
    const auto keyOf = [](int i) { return "Text" + std::to_string(i); };
    std::map<std::string, std::string> files;
    for (int i = 0; i < entries; ++i) {
        files[keyOf(i) + ".txt"] = "text";
    }
    test::Publish(files);

    AssetManager& assets = StartAssets();
    std::vector<AssetHandlerPtr<TextAsset>> handlers;
    for (int i = 0; i < entries; ++i) {
        handlers.push_back(assets.LoadAsset<TextAsset>(keyOf(i), AssetType::Default));
    }
    for (const auto& handler : handlers) {
        handler->ServeNow();
    }
    Measure(state, [&] { assets.Update(); });
    for (auto& handler : handlers) {
        ReleaseHandler(handler);
    }
    assets.Release();
}

ORRIN_BENCHMARK("Assets/PooledInstance", TakeAndReturn);
ORRIN_BENCHMARK("Assets/PooledInstance/baseline", CloneAndDestroy);
ORRIN_BENCHMARK("Assets/IdlePass", IdlePass, 2000);
// The baseline is the same pass over a tenth of the entries, so the pair shows how the cost grows
// with their number.
ORRIN_BENCHMARK("Assets/IdlePass/baseline", IdlePass, 200);

} // namespace
} // namespace orrin::bench
