/*
 * Times a frame over 10,000 components against bare virtual calls on as many heap objects, and
 * times moving the root of a tree with many or few descendants. Trees are built under a single
 * root, so destroying that root clears the scene for the next benchmark.
 */
#include "engine/host/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "support/Bench.h"

namespace orrin::bench {

// Outside the unnamed namespace, where the compiler would know that there is no override and make the call direct.
struct PlainCounter {
    virtual ~PlainCounter() = default;
    // Kept out of line so that the baseline pays for a real call per object.
    [[gnu::noinline]] virtual void Update() { ++frames; }

    int frames = 0;
};

namespace {

constexpr int k_ComponentCount = 10'000;

class Counter : public Component {
    void OnFrame() override { ++m_Frames; }

    int m_Frames = 0;
};

void UpdateComponents(benchmark::State& state) {
    const Ref<SceneObject> root = SceneObject::Create();
    for (int i = 0; i < k_ComponentCount; ++i) {
        SceneObject::Create("Counter", root->transform())->AddComponent<Counter>();
    }
    // Measures the whole frame, of which the OnFrame calls are a part.
    Measure(state, FrameLoop::RunFrame);
    root->DestroyImmediately();
}

void CallVirtuals(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainCounter>> counters(k_ComponentCount);
    std::ranges::generate(counters, [] { return std::make_unique<PlainCounter>(); });
    Measure(state, [&] {
        for (const auto& counter : counters) {
            counter->Update();
        }
    });
}

void MoveRoot(benchmark::State& state, int descendants) {
    constexpr int k_Branching = 10;
    std::vector<Ref<Transform>> tree = {SceneObject::Create()->transform()};
    for (int i = 0; i < descendants; ++i) {
        // Node i + 1 hangs from node i / 10, which is already in the list. Node 5000 has the
        // ancestors 499, 49, 4 and the root; with 50 descendants, node 50 has just 4 and the root.
        tree.push_back(SceneObject::Create("Node", tree[i / k_Branching])->transform());
    }
    const quaternion rotation = FromEuler({0, 30, 0});
    Measure(state, [&] {
        tree.front()->SetPositionAndRotation({1, 2, 3}, rotation);
        // The last node's position depends on the root through that whole chain of parents, so the
        // new pose has to reach the deepest level.
        benchmark::DoNotOptimize(tree.back()->position());
    });
    tree.front()->sceneObject()->DestroyImmediately();
}

ORRIN_BENCHMARK("Scene/Update", UpdateComponents);
ORRIN_BENCHMARK("Scene/Update/baseline", CallVirtuals);
ORRIN_BENCHMARK("Scene/MoveRoot", MoveRoot, 5000);
ORRIN_BENCHMARK("Scene/MoveRoot/baseline", MoveRoot, 50);

} // namespace
} // namespace orrin::bench
