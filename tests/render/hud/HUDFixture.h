/*
 * Builds a complete HUD for tests: atlases, a schema, a manager with one batch per camera, and
 * labels made from JSON. SetUp fills the schema, creates the manager through SetUpHUD and then
 * hooks the HUD's update into LateUpdate, so tests only have to run frames. Part and its variants
 * write the children of a label, AddLabel turns them into a live canvas, and PartOf finds a
 * child's component again.
 */
#pragma once

#include "core/util/LayerUtil.h"
#include "engine/base/app/Application.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/gfx/shading/Shader.h"
#include "engine/text/font/Font.h"
#include "render/features/DefaultPipeline.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/HUDRenderSchema.h"
#include "render/hud/UIHUDUpdater.h"
#include "render/hud/components/HUDSpriteRenderComponent.h"
#include "render/hud/components/HUDTextRenderComponent.h"
#include "support/UITest.h"
#include "world/camera/CameraManager.h"
#include "world/gestures/GestureManager.h"

namespace orrin::test {

/// The HUD set up as a module does it. Once `UseScreen` has run, a world unit is a pixel and the world's origin is the
/// middle of the screen.
class HUDTest : public UITest {
protected:
    /// "Plain" is white. "Plate" is 50 pixels square: blue, in a white border of 10.
    static AssetRef<SpriteAtlas> MakeAtlas(std::string name) {
        const auto texture = MakeAsset<Texture>(64, 64);
        texture->SetPixels(std::vector(64 * 64, k_White));
        // Fills columns and rows 10 to 39, one pixel per step: i = 31 gives (11, 11), and the
        // last, i = 899, gives (39, 39).
        for (int i = 0; i < 30 * 30; ++i) {
            texture->SetPixel(10 + i % 30, 10 + i / 30, {0, 0, 1});
        }
        const std::vector sprites{MakeAsset<Sprite>(texture, Rect{54, 54, 8, 8}),
                                  MakeAsset<Sprite>(texture, Rect{0, 0, 50, 50}, float4(10))};
        sprites[0]->SetName("Plain");
        // Tests ask for this sprite as "Plate", so the lookup has to disregard the "(Clone)"
        // suffix.
        sprites[1]->SetName("Plate(Clone)");
        const auto atlas = MakeAsset<SpriteAtlas>(sprites);
        atlas->SetName(std::move(name));
        return atlas;
    }

    void SetUp() override {
        RenderPipeline::SetAsset(MakeDefaultPipeline());
        CameraManager::Instance().Create();
        GestureManager::Instance().Create();
        camera = CameraManager::Instance().mainCamera;
        camera->orthographic = true;
        camera->transform()->SetPosition({0, 0, -100});
        schema->HUDRenderShader = Shader::Find("HUD/Batch");
        schema->SortingLayer = {"Default", "Top"};
        // "A" is marked as the default and is what DefaultSpriteAtlas yields. The order of the
        // layers and atlases matters, since sorting ids are built from their positions.
        schema->TotalAtlas = {{MakeAtlas("A"), true}, {MakeAtlas("B")}};
        schema->m_FontSchemas = {
            {.m_FontAsset = Font::builtIn(), .m_OutlineWidth = 0.7f, .m_GradientScale = 6, .IsDefault = true}};
        SetUpHUD();
        // This runs a frame before the hook below exists, so the HUD is first updated in a frame
        // of the test itself.
        UseScreen({320, 180});
        OnFrameStep(FrameStep::LateUpdate).Add([] {
            UIHUDUpdater::Instance().Update();
            HUDRenderManager::Instance().FrameUpdate();
        });
    }

    void TearDown() override {
        // The manager is released while the cameras and the UI of the base fixture are still
        // there.
        hud().Release();
        UITest::TearDown();
    }

    static HUDRenderManager& hud() { return HUDRenderManager::Instance(); }

    // Tests also call this after a Release to bring up a second manager on the same schema. Each
    // batch draws the labels of one camera and is tied to one layer.
    void SetUpHUD() const {
        hud().Create();
        hud().SetSchema(schema);
        hud().UICameraRenderBatch()->Setup(ui.uiCamera, LayerUtil::Layer_HUDUI);
        hud().MainCameraRenderBatch()->Setup(camera, LayerUtil::Layer_HUDWorld);
    }

    void UseScreen(int2 size) const {
        Screen::SetResolution(size.x, size.y, false);
        // The orthographic size is half the visible height: 180 pixels give 90, so 180 units span
        // the screen.
        camera->orthographicSize = static_cast<float>(size.y) / 2;
        RunFrames();
    }

    /// A child of a label. `more` is further members of its component, after a comma.
    static std::string Part(std::string_view type, std::string_view name, Rect place, std::string_view more = {}) {
        // The rectangle is stored by its centre: {-150, -20, 100, 20} is anchored at (-100, -10).
        // The text in `more` lands before the component's closing brace, so it may close that
        // brace itself and open a further component, whose end is then supplied here.
        return fmt::format(R"({{"name": "{}", "layer": "HUDUI",
            "transform": {{"$type": "RectangleTransform", "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}},
            "components": [{{"$type": "{}"{}}}]}})",
                           name, place.center().x, place.center().y, place.width, place.height, type, more);
    }
    static std::string SpritePart(std::string_view name, Rect place, const std::string& more = {}) {
        return Part("HUDSpriteRenderComponent", name, place, R"(, "m_SpriteName": "Plain")" + more);
    }
    static std::string TextPart(std::string_view name, Rect place, const std::string& more = {}) {
        return Part("HUDTextRenderComponent", name, place, more);
    }

    /// On the main camera, or on the UI camera when it has a parent.
    Ref<HUDCanvas> AddLabel(const std::vector<std::string>& parts, float3 position = {}, std::string_view more = {},
                            Ref<Transform> parent = nullptr) const {
        const std::string json = fmt::format(
            R"({{"transform": {{"$type": "RectangleTransform"}}, "children": [{}],
                 "components": [{{"$type": "HUDCanvas", "needUpdate": true, "bindCameraType": "{}"{}}}]}})",
            fmt::join(parts, ","), parent ? "UICamera" : "MainCamera", more);
        // Whatever atlas name the JSON gives, it resolves to "B".
        const auto findAtlas = [this](const std::string&) { return schema->TotalAtlas[1].Atlas; };
        const Ref<HUDCanvas> canvas = ParseTemplate(json, findAtlas)->root()->Clone(parent)->GetComponent<HUDCanvas>();
        // The position is bound after cloning, when the parent is already set.
        canvas->BindWorldPos(position);
        return canvas;
    }

    template <class T = HUDSpriteRenderComponent>
    static Ref<T> PartOf(Ref<HUDCanvas> label, std::string_view name) {
        return label->transform()->Find(name)->GetComponent<T>();
    }

    Ref<Camera> camera;
    // Outlives a release of the manager, which is what lets SetUpHUD use it again.
    const AssetRef<HUDRenderSchema> schema = MakeAsset<HUDRenderSchema>();
};

} // namespace orrin::test
