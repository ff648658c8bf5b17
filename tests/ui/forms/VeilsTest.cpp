/*
 * Checks the blurred backdrop behind a form, the screen texture and the guide mask by reading
 * pixels. SetUp paints the two halves in pure colours, so a pixel tells which part of the screen
 * it came from and whether it was blurred or darkened. A capture takes some frames, so the tests
 * step through them and look at the state before, during and after.
 */
#include "engine/base/app/Application.h"
#include "engine/canvas/Canvas.h"
#include "engine/gfx/resources/Material.h"
#include "render/features/DefaultPipeline.h"
#include "support/GlTest.h"
#include "support/UITest.h"
#include "ui/backdrops/UIFormScreenBG.h"
#include "ui/backdrops/UIScreenTexture.h"
#include "ui/forms/UIFormBase.h"
#include "ui/forms/UIFormMono.h"
#include "ui/masks/UIGuideMask.h"
#include "world/camera/CameraStackManager.h"

namespace orrin::test {
namespace {

class BlurredForm : public UIFormBase<BlurredForm> {
    void OnAwake() override {}
    void OnEnable() override {}
    void OnRefresh() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
};

/// The screen is red on its left half and green on its right.
class Veils : public WithGl<UITest> {
protected:
    static constexpr Color32 k_Left{255, 0, 0};
    static constexpr Color32 k_Right{0, 255, 0};

    void SetUp() override {
        // At a width of 480 the two colours meet at x = 240, and the pixel positions in the tests
        // rest on this size.
        Screen::SetResolution(480, 270, false);
        RenderPipeline::SetAsset(MakeDefaultPipeline());
        ui.GetLayerRoot(UILayer::SDK)->sceneObject()->SetActive(false);
        ShowStrip(0, 0.5f, R"({"$type": "Image", "color": "#FF0000"})");
        right = ShowStrip(0.5f, 1, R"({"$type": "Image", "color": "#00FF00"})");
        PublishForm("BlurredForm", FormTemplate(R"("layerType": "Pop", "uiType": "Window")",
                                                R"({"$type": "UIFormScreenBG", "m_BlurQuality": "Mediem"})"));
        RunFrames();
    }

    Ref<SceneObject> ShowStrip(float from, float to, std::string_view components) {
        const Ref<SceneObject> strip = Show(fmt::format(R"({{"components": [{}]}})", components));
        // Anchors with zero offsets make the strip fill its share of the width at full height.
        strip->GetComponent<RectangleTransform>()->SetAnchors({from, 0}, {to, 1});
        strip->GetComponent<RectangleTransform>()->SetOffsets({0, 0}, {0, 0});
        return strip;
    }

    static void LoseColourCopy() { Application::device().graphicsDeviceName = "PowerVR Rogue GE8320"; }
    // A pure strip has 0 in one of these channels, so only a blend across the seam passes.
    static bool IsMixed(Color32 pixel) { return pixel.r > 60 && pixel.g > 60; }

    Ref<RawImage> backdrop() const { return ui.RootCanvas->GetComponentBelow<RawImage>(); }

    Ref<SceneObject> right;
    BlurredForm& form = BlurredForm::Instance();
};

TEST_F(Veils, FormWaitsForItsBlurredBackdrop) {
    form.Open();
    // The form counts as loading until its capture has arrived and its parts are ready.
    EXPECT_EQ(ui.LoadingCount(), 1);
    RunFrames(3);
    EXPECT_EQ(ui.LoadingCount(), 0);
    EXPECT_EQ(backdrop()->canvas()->sortingLayerName(), "Pop");
    EXPECT_EQ(backdrop()->canvas()->sortingOrder(), form.formMono->canvas()->sortingOrder() - 2);
    EXPECT_EQ(CameraStackManager::Instance().GetCurBaseCameraType(), BaseCameraType::EmptyCamera);

    // With the strip gone, green at x = 400 can only come from the captured picture.
    right->Destroy();
    RunFrames(2);
    EXPECT_THAT(ReadScreen()(400, 135), IsColor(k_Right));
    // Four pixels left of the seam, where the blur mixes both colours.
    EXPECT_TRUE(IsMixed(ReadScreen()(236, 135)));

    form.Close(true);
    EXPECT_FALSE(backdrop());
    EXPECT_NE(CameraStackManager::Instance().GetCurBaseCameraType(), BaseCameraType::EmptyCamera);
}

TEST_F(Veils, CaptureForOneThatHasGoneIsDropped) {
    const auto released = Show(R"({"components": [{"$type": "UIFormScreenBG"}]})")->GetComponent<UIFormScreenBG>();
    released->BeginPreShow();
    // Released before the capture comes, so the texture delivered later has no owner.
    released->OnUIRelease();
    ShowStrip(0, 1, R"({"$type": "UIScreenTexture"})")->DestroyImmediately();
    RunFrames(3);
    const AssetRef<RenderTexture> late = RenderTexture::GetTemporary({});
    released->OnCaptureScreen(late);
    EXPECT_FALSE(released->IsPreShowReadly());
    EXPECT_FALSE(backdrop());
    // Getting the same texture for the same description shows that the late capture was handed
    // back to the pool and not kept.
    EXPECT_EQ(RenderTexture::GetTemporary({}), late);
}

TEST_F(Veils, ScreenTextureDrawsNothingUntilItsPictureIsThere) {
    // The strip spans x = 288 to 480 and shows the whole screen in it. Pixel 320 is (320 - 288) /
    // 192, about 0.17 of the way across, so it turns from the green below to the picture's red
    // left part.
    ShowStrip(0.6f, 1, R"({"$type": "UIScreenTexture", "m_BlurQuality": "Low"})");
    RunFrames();
    EXPECT_THAT(ReadScreen()(320, 135), IsColor(k_Right));
    RunFrames();
    EXPECT_THAT(ReadScreen()(320, 135), IsColor(k_Left));
}

TEST_F(Veils, DeviceThatCannotCaptureShowsADarkVeilAtOnce) {
    LoseColourCopy();
    ShowStrip(0, 0.25f, R"({"$type": "UIScreenTexture"})");
    form.Open();
    // With no capture to wait for, the form is ready within Open.
    EXPECT_EQ(ui.LoadingCount(), 0);
    RunFrames();
    // The veil leaves 89 of 255, about 35 percent of the green. At x = 60 the strip's own veil
    // lies there too, so the red is darker still.
    EXPECT_THAT(ReadScreen()(400, 135), IsColor(Color32{0, 89, 0}));
    EXPECT_THAT(ReadScreen()(60, 135), IsColor(Color32{25, 0, 0}, 3));
}

TEST_F(Veils, GuideMaskClosesInAndFades) {
    const auto mask = ShowStrip(0, 1, R"({"$type": "UIGuideMask", "time": 0.5, "minRadius": 200}, {"$type": "Image",
        "color": "#000000", "material": {"$type": "Material", "shader": "UI/GuideMask"}})")
                          ->GetComponent<UIGuideMask>();
    const AssetRef<Material> material = mask->guideMaskMat();
    const float2 canvasSize = ui.CanvasRectTransform()->rect().size();
    mask->Play({360, 135, 0});
    // A second Play while the first runs is ignored, so the centre stays at the first point.
    mask->Play({0, 0, 0});
    // Pixel 360 is 120 right of the middle, a quarter of the width of 480, and 135 is half the
    // height, hence 0.
    EXPECT_THAT(float3(material->GetVector("_Center")), IsNear({canvasSize.x / 4, 0, 0}));
    RunFrames();
    mask->Stop();
    // Stop jumps to the smallest radius and then opens out to 2000 while the colour fades away.
    EXPECT_EQ(material->GetFloat("_Radius"), 200);
    RunSeconds(1.1f);
    EXPECT_EQ(material->GetFloat("_Radius"), 2000);
    EXPECT_EQ(material->GetColor("_Color").a, 0);

    mask->Play({360, 200, 0});
    // Just past the closing time of 0.5 seconds: the centre is clear, and 130 pixels below it the
    // mask is black.
    RunSeconds(0.55f);
    EXPECT_THAT(ReadScreen()(360, 200), IsColor(k_Right));
    EXPECT_THAT(ReadScreen()(360, 70), IsColor(k_Black, 8));

    std::vector<Ref<SceneObject>> targets;
    // Without raycastTarget the green strip is left out, so only the red strip and the mask are
    // found.
    right->GetComponent<Graphic>()->raycastTarget = false;
    UIGuideMask::GetItemChildren(ui.GetLayerRoot(UILayer::Normal)->sceneObject(), targets);
    EXPECT_THAT(targets, testing::ElementsAre(testing::_, mask->sceneObject()));
    mask->DestroyImmediately();
    RunFrames();
}

} // namespace
} // namespace orrin::test
