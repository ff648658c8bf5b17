#include "core/assets/AssetManager.h"
#include "core/util/LayerUtil.h"
#include "engine/base/FrameStep.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/gfx/resources/Shader.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/host/FrameLoop.h"
#include "engine/text/DistanceFieldText.h"
#include "engine/text/font/Font.h"
#include "render/features/DefaultPipeline.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/HUDRenderSchema.h"
#include "render/hud/UIHUDUpdater.h"
#include "render/hud/components/HUDSpriteRenderComponent.h"
#include "render/hud/components/HUDTextRenderComponent.h"
#include "startup/Framework.h"
#include "support/Bench.h"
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

    const auto sprite = MakeAsset<Sprite>(MakeAsset<Texture>(32, 32), Rect{0, 0, 32, 32}, float4(4));
    sprite->SetName("Plate");
    const auto schema = MakeAsset<HUDRenderSchema>();
    schema->HUDRenderShader = Shader::Find("HUD/Batch");
    schema->SortingLayer = {"Default"};
    schema->TotalAtlas = {{MakeAsset<SpriteAtlas>(std::vector{sprite}), true}};
    schema->DefaultFontAsset = Font::builtIn();
    HUDRenderManager& hud = HUDRenderManager::Instance();
    hud.SetSchema(schema);
    hud.UICameraRenderBatch()->Setup(UIFrameWork::Instance().uiCamera, LayerUtil::Layer_HUDUI);
    OnFrameStep(FrameStep::LateUpdate).Add([&hud] {
        UIHUDUpdater::Instance().Update();
        hud.FrameUpdate();
    });
    return sprite;
}

template <class T>
Ref<T> AddPart(Ref<Transform> label, float y) {
    const Ref<RectangleTransform> rectangle = RectangleTransform::Create("Part", label);
    rectangle->SetAnchoredPosition({0, y});
    rectangle->SetSizeDelta({60, 12});
    return rectangle->sceneObject()->AddComponent<T>();
}

/// A sliced plate, an icon, a bar on its back, and a name.
void AddLabel(Ref<Transform> target, const AssetRef<Sprite>& sprite, bool isBatched) {
    const Ref<Transform> label =
        RectangleTransform::Create("Label", UIFrameWork::Instance().GetLayerRoot(UILayer::HUD));
    const Ref<SceneObject> object = label->sceneObject();
    const Ref<UIHUD> hud =
        isBatched ? Ref<UIHUD>(object->AddComponent<HUDCanvas>(false)) : object->AddComponent<UIHUD>(false);
    hud->needUpdate = true;
    hud->BindObject(target);
    hud->SetEnabled(true);
    for (const float y : {0.0f, 12.0f, -12.0f, -12.0f}) {
        if (isBatched) {
            AddPart<HUDSpriteRenderComponent>(label, y)->SetSprite(sprite);
        } else {
            const Ref<Image> image = AddPart<Image>(label, y);
            image->SetSprite(sprite);
            image->SetImageType(y == 0 ? ImageType::Sliced : ImageType::Simple);
        }
    }
    if (isBatched) {
        AddPart<HUDTextRenderComponent>(label, 0)->SetText(k_Name);
    } else {
        const Ref<DistanceFieldText> text = AddPart<DistanceFieldText>(label, 0);
        text->SetFontSize(10);
        text->SetText(k_Name);
    }
}

void MoveLabels(benchmark::State& state, bool isBatched) {
    static const Ref<Transform> crowd = [isBatched] {
        const AssetRef<Sprite> sprite = StartHud();
        const Ref<Transform> root = SceneObject::Create("Crowd")->transform();
        for (int i = 0; i < k_Labels; ++i) {
            const Ref<Transform> target = SceneObject::Create("Target", root)->transform();
            target->SetLocalPosition({i % k_Columns - 12, i / k_Columns - 10, 30 + i % 7});
            AddLabel(target, sprite, isBatched);
        }
        return root;
    }();
    RecordingDevice::Counts& counts = RecordingDevice::Current().counts;
    float time = 0;
    Measure(state, [&] {
        counts = {};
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
