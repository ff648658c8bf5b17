/*
 * Times whole frames of a parade of models, 5000 of them against 500, and reports how many draws
 * one frame takes. Animate brings up the framework, a camera and a fixed time step if there is no
 * Main yet, builds the parade and lets Measure repeat its frame.
 */
#include "core/app/Main.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/scene/SceneObject.h"
#include "render/batched/BRGRenderManager.h"
#include "render/models/Parade.h"
#include "startup/Framework.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

void Animate(benchmark::State& state, int modelCount) {
    // A repeated call in the same process finds the Main made by the first one and skips the
    // setup.
    if (!Main::Instance()) {
        RegisterFrameworkTypes();
        SceneObject::Create("Main")->AddComponent<Main>();
        BRGRender::BRGRenderManager::Instance()->Init(BRGRender::BRGRenderProperticesSchema::ForWorldShader());
        // It sees them all.
        SceneObject::Create()->AddComponent<Camera>()->transform()->SetPosition({12, 5, -30});
        Clock::SetFixedStep(1.0f / 60);
    }
    test::Parade parade(modelCount);
    RecordingDevice::Counts& counts = RecordingDevice::Current().counts;
    Measure(state, [&] {
        // Cleared before each frame, so the draws read after Measure are those of the last frame,
        // not a sum.
        counts = {};
        parade.RunFrame();
    });
    state.counters["draws"] = static_cast<double>(counts.draws);
}

ORRIN_BENCHMARK("Skinning/Frame", Animate, 5000);
ORRIN_BENCHMARK("Skinning/Frame/baseline", Animate, 500);

} // namespace
} // namespace orrin::bench
