/*
 * Drives the lighting code frame by frame and reads the results back from the global shader
 * values, the render settings, the pipeline values and, in the last test, the pixels on the
 * screen. The fixture publishes one lighting group with a day and a night entry, makes a camera
 * and runs one frame, so a test starts from full daylight. Time comes from a clock that is set by
 * hand, which lets blends and lightnings land on exact quarter seconds. Time passes through Step
 * alone; a check that follows a call directly sees the same moment.
 */
#include "core/app/OrrinTime.h"
#include "engine/base/app/Application.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/pipeline/Light.h"
#include "engine/gfx/resources/Texture.h"
#include "render/batched/Props.h"
#include "render/features/DefaultPipeline.h"
#include "render/lighting/DirectionalLightEffect.h"
#include "render/lighting/EnviromentSetting.h"
#include "render/lighting/HighQualityShadow.h"
#include "render/lighting/MapFlashLightEffect.h"
#include "render/lighting/MapLightingManager.h"
#include "render/lighting/PointLightEffect.h"
#include "render/roads/LoftRoadBehaviour.h"
#include "support/GlTest.h"
#include "support/Publish.h"
#include "world/GameWorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/culling/FrustumCulling.h"

namespace orrin::test {
namespace {

class LightingTest : public FrameworkTest {
protected:
    // The values are positions in LightDatas, so their order must match the JSON below: 0 is day,
    // 1 is night.
    enum Time { Day, Night };

    LightingTest() {
        // The member initialisers have run before this body, so m_Now is 0 and the camera already
        // exists.
        Clock::SetFixedStep(0.25f);
        Clock::SetRealtime(m_Now);
        // The night entry has no lightIntensity, which then counts as 0. The blend test relies on
        // this: halfway from day to night the intensity is 0.5.
        Publish("Lights.json", R"({"$type": "MapLightingData", "LightingGroups": [{"LightDatas": [
            {"GIData": {"skyColor": "#8C99B3", "equatorColor": "#80808C"},
             "LightData": {"lightDir": [50, -60, 0], "shadowDir": [50, -60, 0], "lightColor": "#FFFFFF",
                           "lightIntensity": 1, "shadowColor": "#00000066"}},
            {"GIData": {"skyColor": "#303878", "equatorColor": "#202040"},
             "LightData": {"lightDir": [50, 0, 0], "shadowDir": [50, 0, 0], "lightColor": "#FFFFFF",
                           "day2NightLerpValue": 1}}]}]})");
        lighting.Create();
        lighting.SetLightData(LoadNow<MapLightingData>("Lights"));
        culling.Init(camera);
        Step(1);
    }

    /// Frames of a quarter of a second, as the world drives them.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The time moves first, so that every call in this frame sees the same moment. The
            // lighting comes last, after the components have had their frame.
            Clock::SetRealtime(m_Now += 0.25);
            culling.RefreshCullingParams();
            culling.OnUpdate();
            RunFrames();
            culling.OnLateUpdate();
            lighting.LateUpdate();
        }
    }

    /// It strikes after half a second, for a second, at intensity 3.
    static Ref<MapFlashLightEffect> AddLightning() {
        // Both entries are equal, so the outcome does not depend on which one the random choice
        // takes. The single key holds the curve at 1 for the whole lifetime. Equal minimum and
        // maximum delays take the chance out of the start.
        return ParseTemplate(R"({"components": [{"$type": "MapFlashLightEffect", "StartDelayTimeMin": 0.5,
            "StartDelayTimeMax": 0.5, "MapFlashingLightnings": [
            {"LightColor": "#FFFFFF", "LightIntensity": 3, "LifeTime": 1, "AnimationCurve": {"keys": [[0, 1, 0, 0]]}},
            {"LightColor": "#FFFFFF", "LightIntensity": 3, "LifeTime": 1, "AnimationCurve": {"keys": [[0, 1, 0, 0]]}}]}]})")
            ->root()
            ->Clone()
            ->GetComponent<MapFlashLightEffect>();
    }

    // The light colours in the test data are white, so the red channel of the colour is the
    // intensity itself.
    static float intensity() { return ShaderGlobals().GetVector(ID_DirectionalLightColor).x; }

    MapLightingManager& lighting = MapLightingManager::Instance();
    FrustumCulling& culling = GameWorldManager::FrustumCulling();
    Ref<Camera> camera = Place<Camera>({0, 0, -20});

private:
    double m_Now = 0;
};

TEST_F(LightingTest, BlendGoesOnFromWhereItStandsAndThenWritesNothing) {
    // Four steps are 1 of the 2 seconds, so 1 has fallen halfway to 0. The way back then starts at
    // 0.5, not at 0: after half of its single second it stands at 0.5 + 0.5 * 0.5 = 0.75.
    lighting.SetLightInfo(Night, 2);
    EXPECT_EQ(intensity(), 1);
    Step(4);
    EXPECT_EQ(intensity(), 0.5f);
    EXPECT_EQ(ShaderGlobals().GetFloat(ID_Day2NightLerpValuePropertyID), 0.5f);
    lighting.SetLightInfo(Day, 1);
    Step(2);
    EXPECT_EQ(intensity(), 0.75f);
    Step(4);
    EXPECT_EQ(intensity(), 1);
    EXPECT_THAT(float3(ShaderGlobals().GetVector(ID_DirectionalLightDir)),
                IsNear(FromEuler({50, -60, 0}) * -k_Forward));

    // The stamp tells whether anything was written to the globals. A finished blend, an unchanged
    // rotation and a colour that differs by only a millionth must all leave it alone.
    const uint64_t stamp = ShaderGlobals().stamp();
    lighting.LateUpdate();
    DirectionalLightEffect::Instance()->SetRotation();
    DirectionalLightEffect::Instance()->SetColor({1, 1, 0.999999f});
    EXPECT_EQ(ShaderGlobals().stamp(), stamp);
    // The group has entries 0 and 1, so 2 is the first index out of range.
    EXPECT_ANY_THROW(lighting.SetLightInfo(2, 0));
}

TEST_F(LightingTest, InnerCityLayersStopAtTheFirstMissingTexture) {
    MapLightingGroup group;
    // The second layer has its albedo but lacks its normal map. The albedo is still set, while the
    // keyword stays off until all the listed layers are complete.
    group.InnerCityTerrainTextures = {{Texture::White(), Texture::Normal()}, {Texture::Black(), nullptr}};
    group.InitGlobalTexture();
    EXPECT_EQ(ShaderGlobals().GetTexture("_InnerAlbedoPack2"), Texture::Black());
    EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("_INNER_LEYER_OVERRIDE"));
    group.InnerCityTerrainTextures.pop_back();
    group.InitGlobalTexture();
    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("_INNER_LEYER_OVERRIDE"));
}

TEST_F(LightingTest, OneLightningAtATimePullsTheLightAndLetsGo) {
    const Ref<MapFlashLightEffect> first = AddLightning();
    // The second effect has the same timing but full alpha. If it struck as well, the light would
    // be pulled further than the 2 expected below.
    AddLightning();
    first->SetCurrentAlpha(0.5f);
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        Step(1);
        seen.push_back(intensity());
    }
    // At alpha 0.5 the light goes halfway from 1 to 3, which is 2. The strike starts at 0.5 s, the
    // second frame, and ends at 1.5 s, the sixth, so four frames show it.
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 2, 2, 2, 1, 1));

    // Switching the effect off and on starts its delay again. Two steps later the light has the
    // full 3, so the alpha of 0.5 no longer holds.
    first->SetEnabled(false);
    first->SetEnabled(true);
    Step(2);
    EXPECT_EQ(intensity(), 3);
    // No step follows: the light must be let go at the moment of disabling.
    first->SetEnabled(false);
    EXPECT_EQ(intensity(), 1);

    int seconds = 0;
    for (int i = 0; i < 1000; ++i) {
        // The index is 0 or 1, so the sum counts how often the second lightning was drawn.
        seconds += first->GetRandomIndex();
    }
    // With even odds the sum lies around 500 with a spread of about 16, so a margin of 120
    // practically never fails by chance.
    EXPECT_NEAR(seconds, 500, 120);
}

TEST_F(LightingTest, SkippedTimeLandsInsideALightningOrItsPause) {
    const Ref<MapFlashLightEffect> effect = AddLightning();
    // The simulated quarter second and the one real step add up to the delay of 0.5 s.
    effect->Simulate(0.25f);
    Step(1);
    EXPECT_EQ(intensity(), 3);

    // Without a pause, every place in the cycle is inside a lightning.
    for (const float pause : {0.0f, 1e20f}) {
        effect->SetEnabled(false);
        effect->SetEnabled(true);
        // Equal limits make the pause exact. With 1e20 the first lightning is over after 1.5 s and
        // the 60 s end deep in the pause, so the light is back at 1.
        effect->GlobalCDTimeMin = effect->GlobalCDTimeMax = pause;
        effect->Simulate(60);
        // This publishes the simulated state without letting the clock move on.
        lighting.LateUpdate();
        EXPECT_EQ(intensity(), pause == 0 ? 3 : 1);
    }
}

TEST_F(LightingTest, FirstEightVisiblePointLightsAreShown) {
    std::vector<Ref<PointLightEffect>> lights;
    for (int i = 0; i < 10; ++i) {
        lights.push_back(Place<PointLightEffect>({i, 0, 0}));
    }
    // Each light's x is its number, so the last entry of the array names the last light that got a
    // place.
    const auto lastShown = [] { return ShaderGlobals().GetVectorArray(ID_PointLightPositions).back().x; };
    Step(2);
    EXPECT_EQ(ShaderGlobals().GetInt(ID_VisiblePointLightCount), 8);
    EXPECT_EQ(lastShown(), 7);
    // The camera stands at z = -20 and looks forward, so this light is now 30 units behind it.
    // Lights 1 to 8 fill the places.
    lights[0]->transform()->SetPosition({0, 0, -50});
    Step(2);
    EXPECT_EQ(lastShown(), 8);
    // A range of 40 reaches from z = -50 to -10, past the camera. The light gets its early place
    // back and pushes out number 8, so places do not go by who became visible last.
    lights[0]->LightRange = 40;
    Step(3);
    EXPECT_EQ(lastShown(), 7);

    EXPECT_TRUE(ShaderGlobals().IsKeywordEnabled("_POINT_LIGHT_EFFECT"));
    for (const Ref<PointLightEffect> light : lights) {
        light->DestroyImmediately();
    }
    // Removing the last light clears the keyword at once, without another frame.
    EXPECT_FALSE(ShaderGlobals().IsKeywordEnabled("_POINT_LIGHT_EFFECT"));
}

TEST_F(LightingTest, EnvironmentsStackOverTheScenes) {
    const auto add = [](const std::string& mode) {
        return ParseTemplate(R"({"components": [{"$type": "EnviromentSetting", "m_Inited": true,
            "SettingInfo": {"ambientMode": ")" +
                             mode + R"("}}]})")
            ->root()
            ->Clone();
    };
    const Ref<SceneObject> lower = add("Color");
    const Ref<SceneObject> upper = add("Gradient");
    // The setting added last wins. When it goes, the one below shows through again, and with none
    // left the scene's own skybox ambient returns.
    EXPECT_EQ(RenderSettings::current().ambientMode, AmbientMode::Trilight);
    upper->SetActive(false);
    EXPECT_EQ(RenderSettings::current().ambientMode, AmbientMode::Flat);
    lower->SetActive(false);
    EXPECT_EQ(RenderSettings::current().ambientMode, AmbientMode::Skybox);
    EXPECT_EQ(RenderSettings::current().ambientIntensity, 1);
}

TEST_F(LightingTest, ShadowIsFittedToTheLiveMeshes) {
    // A reference to the live values, so each check below reads the current state.
    const CustomShadow& shadow = PipelineValues::current().customShadow;
    const Ref<HighQualityShadow> fit = Place<HighQualityShadow>();
    fit->shadowCaster = fit->transform();
    const std::array meshes{Place<SkinnedMeshRenderer>({0, 0, 5}), Place<SkinnedMeshRenderer>({4, 0, 5})};
    for (const Ref<SkinnedMeshRenderer> mesh : meshes) {
        mesh->localBounds.extents = float3(1);
        mesh->transform()->SetParent(fit->transform());
    }
    Step(2);
    // Meshes alone are not enough: the shadow stays off until a light casts shadows.
    EXPECT_FALSE(shadow.enabled);

    Place<Light>()->castsShadows = true;
    Step(1);
    // The two boxes together span x -1 to 5, y -1 to 1 and z 4 to 6. Depth is negative in front of
    // the light, so the near side is -4, and the far side lies 10 units behind the boxes at -16.
    EXPECT_THAT(TransformPoint(shadow.projection, {-1, -1, -4}), IsNear(float3(-1)));
    EXPECT_THAT(TransformPoint(shadow.projection, {5, 1, -16}), IsNear(float3(1)));
    // Without the first mesh the box shrinks to x 3 to 5. Once the second is gone too there is
    // nothing to fit, and the last projection stays.
    for (const Ref<SkinnedMeshRenderer> mesh : meshes) {
        mesh->DestroyImmediately();
        Step(1);
        EXPECT_THAT(TransformPoint(shadow.projection, {3, -1, -4}), IsNear(float3(-1)));
    }
    fit->DestroyImmediately();
    EXPECT_FALSE(shadow.enabled);
}

using LightingPictureTest = WithGl<LightingTest>;

TEST_F(LightingPictureTest, RoadIsSeenByDayByLampAndByLightning) {
    Screen::SetResolution(640, 360, false);
    RenderPipeline::SetAsset(MakeDefaultPipeline());
    // Looking down by 40 degrees from a height of 10, the centre ray meets the ground about 11.9
    // units ahead, close to the origin where the road passes.
    camera->transform()->SetPositionAndRotation({0, 10, -11.5f}, FromEuler({40, 0, 0}));
    CameraManager::Instance().mainCamera = camera;
    MakeSquare(WorldMaterial({0.5f, 0.7f, 0.35f}, "World/Terrain"), {}, 200)->transform()->SetEulerAngles({90, 0, 0});

    // Slightly raised, so that the road does not lie in the same plane as the ground.
    const Ref<LoftRoadBehaviour> road = Place<LoftRoadBehaviour>({0, 0.05f, 0});
    road->sceneObject()->AddComponent<MeshRenderer>()->sharedMaterial = WorldMaterial({0.8f, 0.6f, 0.4f});
    road->sceneObject()->AddComponent<SplineContainer>()->Add(
        Spline({{{-12, 0, -5}, {}, {8, 0, 0}}, {{}, {-2, 0, -4}, {2, 0, 4}}, {{15, 0, 8}, {-8, 0, 0}}}));
    road->LoftAllRoads();
    // Three steps are 0.75 s. The light changes below are timed by this, so an extra call shifts
    // what the later ones see.
    const auto colorAt = [&](float3 point) {
        Step(3);
        const float3 pixel = camera->WorldToScreenPoint(point);
        return ReadScreen()(ToInt(pixel.x), ToInt(pixel.y));
    };

    const Color32 day = colorAt({});
    // The road has more red than green and the ground more green than red, which tells them apart
    // under white light.
    EXPECT_GT(day.r, day.g);
    EXPECT_LT(colorAt({3, 0, -2}).r, colorAt({3, 0, -2}).g);
    lighting.SetLightInfo(Night, 1);
    // The blend lasts 1 s: the first reading is taken at 0.75 s, the second at 1.5 s when night is
    // complete.
    const Color32 dusk = colorAt({});
    const Color32 night = colorAt({});
    EXPECT_GT(day.r, dusk.r);
    EXPECT_GT(dusk.r, night.r);

    const Ref<MapFlashLightEffect> lightning = AddLightning();
    // At 0.75 s the lightning is within its 0.5 to 1.5 s.
    EXPECT_GT(colorAt({}).r, day.r);
    lightning->SetEnabled(false);
    const Ref<PointLightEffect> lamp = Place<PointLightEffect>({0, 1, 0});
    lamp->LightRange = 5;
    EXPECT_GT(colorAt({}).r, night.r + 50);
}

} // namespace
} // namespace orrin::test
