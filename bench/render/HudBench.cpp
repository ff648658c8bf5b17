/*
 * Times a frame with 500 name labels that follow moving targets, drawn batched or as images and
 * text on a canvas. The first call starts the managers and the pipeline, then builds a crowd of
 * targets with a label each; later calls reuse it. Each iteration shifts the crowd's root and runs
 * a frame, in which the late update step refreshes the labels. Draws and instances are reported
 * for the last frame.
 */
#include "core/assets/AssetManager.h"
#include "engine/base/app/FrameStep.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/host/FrameLoop.h"
#include "engine/text/DistanceFieldText.h"
#include "render/features/DefaultPipeline.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/UIHUDUpdater.h"
#include "startup/Framework.h"
#include "support/Bench.h"
#include "support/Labels.h"
#include "support/StartScene.h"
#include "ui/forms/UIFrameWork.h"
#include "world/camera/CameraManager.h"

namespace orrin::bench {
namespace {

constexpr int k_Labels = 500;
constexpr int k_Columns = 25;
constexpr const char* k_Name = "Soldier";

AssetRef<Sprite> StartHud() {
    RegisterFrameworkTypes();
    test::LoadStartScene();
    RenderPipeline::SetAsset(MakeDefaultPipeline());
    AssetManager::Instance().Create();
    CameraManager::Instance().Create();
    UIFrameWork::Instance().Create();
    const AssetRef<Sprite> sprite = SetUpLabels();
    // Hooks the two label updates into the frame, in this order. It adds a callback, so running
    // StartHud twice would do this work twice per frame.
    OnFrameStep(FrameStep::LateUpdate).Add([] {
        UIHUDUpdater::Instance().Update();
        HUDRenderManager::Instance().FrameUpdate();
    });
    return sprite;
}

/// The batched label, or the same of images and text on a canvas.
void AddLabel(Ref<Transform> target, const AssetRef<Sprite>& sprite, bool isBatched) {
    if (isBatched) {
        AddBatchedLabel(target, sprite, k_Name);
        return;
    }
    const Ref<Transform> label = AddLabelRoot<UIHUD>(target)->transform();
    // The image at 0 is the sliced one and the other three are simple. The values come straight
    // from these literals, so comparing y with 0 is exact.
    for (const float y : {0.0f, 12.0f, -12.0f, -12.0f}) {
        const Ref<Image> image = AddLabelPart<Image>(label, y);
        image->SetSprite(sprite);
        image->SetImageType(y == 0 ? ImageType::Sliced : ImageType::Simple);
    }
    // Added after the images and at the height of the sliced one. With it, a label has five
    // graphics, which makes 2,500 for the crowd.
    const Ref<DistanceFieldText> text = AddLabelPart<DistanceFieldText>(label, 0);
    text->SetFontSize(10);
    text->SetText(k_Name);
}

void MoveLabels(benchmark::State& state, bool isBatched) {
    // Static, so the lambda runs on the first call alone, however often the function is called to
    // settle on a run length.
    static const Ref<Transform> crowd = [isBatched] {
        const AssetRef<Sprite> sprite = StartHud();
        const Ref<Transform> root = SceneObject::Create("Crowd")->transform();
        for (int i = 0; i < k_Labels; ++i) {
            const Ref<Transform> target = SceneObject::Create("Target", root)->transform();
            // 25 columns from -12 to 12 and 20 rows from -10 to 9, at seven depths from 30 to 36.
            // Target 499 lies at (12, 9, 32).
            target->SetLocalPosition({i % k_Columns - 12, i / k_Columns - 10, 30 + i % 7});
            AddLabel(target, sprite, isBatched);
        }
        return root;
    }();
    RecordingDevice::Counts& counts = RecordingDevice::Current().counts;
    float time = 0;
    Measure(state, [&] {
        counts = {};
        // Sways between -1 and 1 along x, so the labels have new places to follow while the crowd
        // stays near its start.
        crowd->SetLocalPosition({std::sin(time += 0.1f), 0, 0});
        FrameLoop::RunFrame();
    });
    state.counters["draws"] = static_cast<double>(counts.draws);
    state.counters["instances"] = static_cast<double>(counts.instances);
}

ORRIN_BENCHMARK("Hud/Frame", MoveLabels, true);
ORRIN_BENCHMARK("Hud/Frame/baseline", MoveLabels, false);

} // namespace
} // namespace orrin::bench
