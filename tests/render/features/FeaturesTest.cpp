/*
 * Runs frames of the default render pipeline and checks what its features leave behind: shader
 * passes in draw order, global textures and values, logged errors and screen captures. A test
 * changes settings fetched from the feature registry and then runs frames, since the results
 * appear only once a frame has been rendered. Draws are read by program name from the log of the
 * recording device, while the last test uses a GL fixture and compares pixels. Capture requests go
 * in through Request and come back through the requester's callback.
 */
#include "core/util/LayerUtil.h"
#include "engine/base/app/Application.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/pipeline/Stage.h"
#include "render/StaticShaderID.h"
#include "render/features/CaptureScreenSetting.h"
#include "render/features/CustomFunctionRenderFeatureSetting.h"
#include "render/features/CustomObjectRender.h"
#include "render/features/DefaultPipeline.h"
#include "render/features/OutlineRenderFeatureSetting.h"
#include "render/features/TerrainShadowPreRenderSetting.h"
#include "support/FrameworkTest.h"
#include "support/GlTest.h"
#include "ui/forms/UIFrameWork.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

using namespace RenderFeatureSettings;
using namespace StaticShaderID;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a client of the screen capture. The overrides read the fields at call time, so a
// test can still set hasLeft after the request has been queued. The capture reference stays empty
// until a texture is handed over.
struct Requester : Component, IScreenCaptureObject {
    bool isReleased() const override { return hasLeft; }
    BlurQuality blurQuality() const override { return quality; }
    CaptureCameraType targetCamera() const override { return target; }
    void OnCaptureScreen(const AssetRef<RenderTexture>& texture) override { capture = texture; }

    bool hasLeft = false;
    BlurQuality quality{};
    CaptureCameraType target{};
    AssetRef<RenderTexture> capture;
};

// Quality and target are set before the requester is added, because AddCaptureObject already
// depends on the target: with CaptureCameraType::Max the call throws and nothing is returned.
Ref<Requester> Request(BlurQuality quality, CaptureCameraType target = CaptureCameraType::BaseCamera) {
    const Ref<Requester> requester = Place<Requester>();
    requester->quality = quality;
    requester->target = target;
    GetOrCreateFeatureSetting<CaptureScreenSetting>(RenderFeatureType::CaptureScreenRender)
        ->AddCaptureObject(requester);
    return requester;
}

/// Fails at every draw.
struct Broken : MeshRenderer {
    void AdjustDraw(DrawOptions&) override { throw Error("Broken"); }
};

class FeaturesTest : public FrameworkTest {
protected:
    // The camera member has its initializer run before this body, so the main camera assigned here
    // already exists.
    FeaturesTest() {
        RenderPipeline::SetAsset(MakeDefaultPipeline());
        CameraManager::Instance().mainCamera = camera;
    }

    // Runs one frame and lists its draws in order. The log is cleared first, so draws of earlier
    // frames don't count. A program name is cut at " [", which turns "World/Lit pass 0 [X]" into
    // "World/Lit pass 0"; without that mark find gives npos and substr keeps the whole name.
    static std::vector<std::string> DrawnPrograms() {
        RecordingDevice& device = RecordingDevice::Current();
        device.isLogging = true;
        device.log.clear();
        RunFrames();
        std::vector<std::string> programs;
        for (const RecordingDevice::LoggedDraw& draw : device.log) {
            programs.push_back(draw.program.substr(0, draw.program.find(" [")));
        }
        return programs;
    }

    static Ref<MeshRenderer> MakeWorldSquare(std::string_view shader = "World/Lit") {
        return MakeSquare(MakeAsset<Material>(Shader::Find(shader)));
    }

    // Looks the setting up anew on every call instead of keeping a reference, so after a Release
    // it yields the newly created setting.
    static auto& Outline() {
        return *GetOrCreateFeatureSetting<OutlineRenderFeatureSetting>(RenderFeatureType::Outline);
    }
    static auto& Terrain() {
        return *GetOrCreateFeatureSetting<TerrainShadowPreRenderSetting>(RenderFeatureType::TerrainAndShadowPreRender);
    }

    Ref<Camera> camera = MakeCamera();
};

TEST_F(FeaturesTest, TheRegistryChecksKindsAndStartsAfreshAfterRelease) {
    Outline().OutlineRange = 2;
    // A lookup with the wrong class for an existing setting gives null, whereas the end markers
    // TypeMax and Max are out of range and throw.
    EXPECT_EQ(GetFeatureSetting<CaptureScreenSetting>(RenderFeatureType::Outline), nullptr);
    EXPECT_THROW(GetFeatureSetting<CaptureScreenSetting>(RenderFeatureType::TypeMax), IndexOutOfRangeError);
    EXPECT_THROW(Request(BlurQuality::None, CaptureCameraType::Max), IndexOutOfRangeError);
    RunFrames();
    const AssetRef<Texture> terrain = ShaderGlobals().GetTexture(ID_TerrainAndShadowTexture);
    EXPECT_TRUE(terrain);
    // Release destroys the texture, so the reference still held here turns false. The settings go
    // as well: the OutlineRange of 2 is forgotten, and Terrain() starts again from its default
    // direction, which has unit length (0.434 + 0.552 + 0.013 is about 1).
    Release();
    EXPECT_FALSE(terrain);
    EXPECT_FALSE(Outline().enabled());
    EXPECT_THAT(float3(Terrain().ShadowProjectorDir), IsNear({0.659f, 0.743f, 0.116f}, 1e-3f));
}

TEST_F(FeaturesTest, WorldPassesFollowTheirSettingsAndTheMainCamera) {
    const Ref<MeshRenderer> model = MakeWorldSquare();
    MakeWorldSquare("World/Terrain");
    const std::string preRender = "World/Terrain pass 0";
    const std::string ground = "World/Terrain pass 1";
    const std::string lit = "World/Lit pass 0";
    const std::string outline = "World/Lit pass 1";
    // Pass 2 of World/Lit is the shadow draw: both ways of switching shadows off below, by layer
    // and by setting, remove exactly this entry.
    EXPECT_THAT(DrawnPrograms(), ElementsAre(preRender, "World/Lit pass 2", lit, ground));

    Outline().OutlineRange = 2;
    model->sceneObject()->SetLayer(LayerUtil::Layer_ShadowDisable);
    EXPECT_THAT(DrawnPrograms(), ElementsAre(preRender, lit, ground, outline));
    // The layer goes back to 0 first, so that the missing shadow draw is now owed to ShadowEnabled
    // alone.
    model->sceneObject()->SetLayer(0);
    Terrain().ShadowEnabled = false;
    EXPECT_THAT(DrawnPrograms(), ElementsAre(preRender, lit, ground, outline));
    EXPECT_EQ(ShaderGlobals().GetFloat(ID_CustomShadowOpenState), 0);

    // The camera itself still renders, which leaves the lit and ground draws. The pre-render and
    // the outline need a main camera, and the global outline range reads 0 although the setting
    // still holds 2.
    CameraManager::Instance().mainCamera = nullptr;
    EXPECT_THAT(DrawnPrograms(), ElementsAre(lit, ground));
    EXPECT_EQ(ShaderGlobals().GetFloat(ID_OutlineRange), 0);
}

TEST_F(FeaturesTest, AFailedDrawIsReportedWithTheLabelOfItsPass) {
    const AssetRef<PipelineAsset> pipeline = MakeDefaultPipeline();
    for (const AssetRef<RenderFeature>& feature : pipeline->features) {
        if (const auto objects = feature.As<CustomObjectRender>()) {
            // Bit 0 of the mask selects layer 0, so the custom object pass picks up the broken
            // renderer too.
            objects->settings.LayerMask = 1;
        }
    }
    RenderPipeline::SetAsset(pipeline);
    Outline().OutlineRange = 2;
    const Ref<Broken> broken = Place<Broken>();
    broken->sceneObject()->AddComponent<MeshFilter>()->sharedMesh = Mesh::Quad();
    broken->sharedMaterial = MakeAsset<Material>(Shader::Find("World/Lit"));
    // One renderer throws in four passes of the same frame. A throw is logged and the later passes
    // still run, otherwise the list would end after its first entry.
    RunFrames();
    // The pipeline's own opaque pass, between the terrain and the outline, draws it without a label.
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("TerrainShadowPreRender: Error: Broken", "Error: Broken", "OutlineRender: Error: Broken",
                            "CustomRenderObjectPass: Error: Broken"));
}

TEST_F(FeaturesTest, TheTerrainTextureIgnoresTheCamerasRenderScale) {
    Screen::SetResolution(1920, 1080, false);
    PipelineValues::current().renderScale = 0.5f;
    const auto drawnTexture = [] {
        RunFrames();
        return ShaderGlobals().GetTexture(ID_TerrainAndShadowTexture);
    };
    // The texture keeps the full 1920 by 1080 although the camera renders at half scale, and a
    // second frame reuses the same object.
    const AssetRef<Texture> first = drawnTexture();
    EXPECT_EQ(first->size(), int2(1920, 1080));
    EXPECT_EQ(drawnTexture(), first);
    // Only the terrain's own scale counts: 1920 * 0.25 = 480 and 1080 * 0.25 = 270. The new size
    // needs a new texture, and the old one is destroyed even though this test still refers to it.
    Terrain().RenderScale = 0.25f;
    EXPECT_EQ(drawnTexture()->size(), int2(480, 270));
    EXPECT_FALSE(first);
}

TEST_F(FeaturesTest, ACustomFunctionRunsAtEachOfItsEventsUntilItIsRemoved) {
    auto& setting =
        *GetOrCreateFeatureSetting<CustomFunctionRenderFeatureSetting>(RenderFeatureType::CustomFunctionRender);
    std::vector<int> events;
    setting.SetRenderFunction("HUDRender", [](auto&, int, auto&) { FAIL(); });
    // A second function under the same name replaces the first, whose FAIL must therefore never
    // run.
    setting.SetRenderFunction("HUDRender", [&](auto&, int event, auto&) {
        if (events.size() == 2) {
            // The third call, at event 450 of the second frame, removes the function while it is
            // running. The push_back below still reads the captures, so the setting has to keep
            // the function alive until it returns. Event 600 of that frame and the whole third
            // frame then pass without a call.
            setting.SetRenderFunction("HUDRender", nullptr);
        }
        events.push_back(event);
    });
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre(450, 600, 450));
}

TEST_F(FeaturesTest, CustomObjectsAreChosenByLayerQueueAndPass) {
    MakeWorldSquare();
    // Draws the square with a pipeline that holds only this one feature. The pipeline's own opaque
    // draw always comes first and is dropped, so the result is what the feature added; the begin()
    // + 1 relies on that first draw being there.
    const auto drawnWith = [](const CustomObjectRenderSettings& settings) {
        const auto feature = MakeAsset<CustomObjectRender>();
        feature->settings = settings;
        const auto pipeline = MakeAsset<PipelineAsset>();
        pipeline->features = {feature};
        RenderPipeline::SetAsset(pipeline);
        const std::vector<std::string> programs = DrawnPrograms();
        return std::vector(programs.begin() + 1, programs.end());
    };
    // Default settings select nothing. Mask 1 takes in layer 0 and draws pass 0, a pass name
    // switches to the pass of that name, and the minimum queue in the last case shuts the square
    // out again.
    EXPECT_THAT(drawnWith({}), IsEmpty());
    EXPECT_THAT(drawnWith({.LayerMask = 1}), ElementsAre("World/Lit pass 0"));
    EXPECT_THAT(drawnWith({.LayerMask = 1, .PassNames = {"Outline"}}), ElementsAre("World/Lit pass 1"));
    EXPECT_THAT(drawnWith({.LayerMask = 1, .RenderQueueMin = {2000, 1}}), IsEmpty());
}

TEST_F(FeaturesTest, CapturesAreServedOneAFrameAndSkipThoseWhoLeft) {
    Screen::SetResolution(1920, 1080, false);
    const Ref<Requester> released = Request(BlurQuality::None);
    const Ref<Requester> blurred = Request(BlurQuality::VeryHigh);
    released->hasLeft = true;
    // The first frame goes to the request queued first, whose requester has left, so nothing is
    // drawn. The second serves the other one with 1 draw plus 2 for each of 4 blurs, which makes
    // 9. The sides are halved four times and rounded down: 1920 / 16 = 120 and 1080 / 16 = 67.5,
    // giving 67.
    EXPECT_THAT(DrawnPrograms(), IsEmpty());
    EXPECT_EQ(DrawnPrograms().size(), 1 + 2 * 4);
    EXPECT_EQ(blurred->capture->size(), int2(120, 67));
    EXPECT_FALSE(released->capture);
}

TEST_F(FeaturesTest, TheQualityIsHowOftenTheCaptureIsHalvedAndBlurred) {
    struct Case {
        int32_t quality;
        int2 size;
        size_t blurs;
    };
    // Quality 5 divides by 32, so 1080 becomes 33.75 and then 33. Quality 12 would bring both
    // sides below one pixel, where they are held at 1. A negative quality counts as no blur at
    // full size.
    const Case cases[] = {
        {5, {60, 33}, 5},
        {12, {1, 1}, 12},
        // Beyond the halvings that any side can take, the picture is one pixel, which further blurs leave as it is.
        {INT32_MAX, {1, 1}, 31},
        {-1, {1920, 1080}, 0},
    };
    Screen::SetResolution(1920, 1080, false);
    // A request is served within the one frame that DrawnPrograms runs, so the next case finds
    // none waiting. The draw counts are 11, 25, 63 and 1.
    for (const auto& [quality, size, blurs] : cases) {
        const Ref<Requester> requester = Request(static_cast<BlurQuality>(quality));
        EXPECT_EQ(DrawnPrograms().size(), 1 + 2 * blurs) << quality;
        EXPECT_EQ(requester->capture->size(), size) << quality;
    }
}

TEST_F(FeaturesTest, TheUICameraDrawsDirectlyAgainAfterItsLastRequestEvenADestroyedOne) {
    MakeOverlay(*camera, 1);
    UIFrameWork& ui = UIFrameWork::Instance();
    ui.uiCamera = MakeOverlay(*camera, 2);
    ui.uiCameraData = ui.uiCamera->pipelineData();
    ui.uiCameraData->rendersIntoFrameBuffer = true;
    const Ref<Requester> first = Request(BlurQuality::Low, CaptureCameraType::UICamera);
    // This requester is destroyed while its request is still queued. It must not keep the UI
    // camera away from the frame buffer for good.
    Request(BlurQuality::Low, CaptureCameraType::UICamera)->sceneObject()->DestroyImmediately();
    RunFrames();
    EXPECT_TRUE(first->capture);
    // The camera leaves the frame buffer for the frame in which it is captured and returns in the
    // next one, when no live request remains.
    EXPECT_FALSE(ui.uiCameraData->rendersIntoFrameBuffer);
    RunFrames();
    EXPECT_TRUE(ui.uiCameraData->rendersIntoFrameBuffer);
}

using CapturePictureTest = WithGl<FeaturesTest>;

TEST_F(CapturePictureTest, ACaptureIsTheScreenSharpOrBlurred) {
    // A square of side 64 centred at height 32 reaches down to 0, so the screen is white above its
    // middle and black below.
    MakeSquare(Opaque(k_White), {0, 32, 0}, 64);
    const Ref<Requester> sharp = Request(BlurQuality::None);
    const Ref<Requester> blurred = Request(BlurQuality::Low);
    // Two requests need two frames, since one is served per frame.
    RunFrames(2);
    EXPECT_EQ(Picture(*sharp->capture).pixels(), ReadScreen().pixels());
    const Picture soft(*blurred->capture);
    EXPECT_THAT(soft(16, 2), IsColor(k_Black));
    // Row 15 lies at the edge between black and white, where the blur has to mix them into a grey;
    // rows 2 and 29 are far enough away to stay pure.
    EXPECT_THAT(soft(16, 15).r, testing::AllOf(testing::Gt(100), testing::Lt(200)));
    EXPECT_THAT(soft(16, 29), IsColor(k_White));
}

} // namespace
} // namespace orrin::test
