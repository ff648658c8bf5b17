/*
 * Times a frame of scrolling through a long and a short list, for lines of one height and for
 * items that each have their own. RunFixed and RunVariable fill a view under a new canvas and hand
 * its scroller to Scroll, which moves the content, runs the frames and destroys the whole tree.
 */
#include "engine/canvas/Canvas.h"
#include "engine/host/FrameLoop.h"
#include "support/Bench.h"
#include "support/ScrollViews.h"

namespace orrin::bench {
namespace {

constexpr float k_LineHeight = 50;

/// Each frame moves the content by half a line, and turns round at its ends.
void Scroll(benchmark::State& state, const ScrollRectangle& scroller) {
    // Read from the content's height, so the view must be filled before this.
    const float range = scroller.content->rect().height - test::k_ViewSide;
    float travelled = 0;
    Measure(state, [&] {
        // Wrapping at one trip there and back keeps the float small and exact. With a range of
        // 1000, a travelled distance of 1025 becomes position 975.
        travelled = Repeat(travelled + k_LineHeight / 2, 2 * range);
        scroller.content->SetAnchoredPosition({0, PingPong(travelled, range)});
        FrameLoop::RunFrame();
    });
    scroller.transform()->root()->sceneObject()->DestroyImmediately();
}

Ref<Transform> MakeCanvas() {
    return SceneObject::Create()->AddComponent<Canvas>()->transform();
}

void RunFixed(benchmark::State& state, int32_t count) {
    const Ref<UIInfiniteScrollView> view = test::AddFixedView(MakeCanvas(), k_Vertical, k_LineHeight, 5);
    view->cellPrototype->sceneObject()->AddComponent<Image>();
    view->Init(count, {}, [](int32_t, int32_t index) { benchmark::DoNotOptimize(index); });
    Scroll(state, *view->GetComponent<ScrollRectangle>());
}

void RunVariable(benchmark::State& state, int32_t count) {
    const Ref<UIInfiniteDynamicScrollView> view = test::AddVariableView(MakeCanvas());
    view->itemRect->sceneObject()->AddComponent<Image>();
    const auto sizes = std::make_shared<std::vector<float2>>();
    for (int32_t i = 0; i < count; ++i) {
        // Heights cycle through 20, 40, 60 and 80.
        sizes->emplace_back(test::k_ViewSide, 20 + i % 4 * 20);
    }
    view->Refresh(
        sizes, [](int32_t index, int32_t, Ref<SceneObject>) { benchmark::DoNotOptimize(index); }, true);
    Scroll(state, *view);
}

ORRIN_BENCHMARK("Scroll/Fixed", RunFixed, 100'000);
ORRIN_BENCHMARK("Scroll/Fixed/baseline", RunFixed, 100);
ORRIN_BENCHMARK("Scroll/Variable", RunVariable, 5'000);
ORRIN_BENCHMARK("Scroll/Variable/baseline", RunVariable, 500);

} // namespace
} // namespace orrin::bench
