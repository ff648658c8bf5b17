/*
 * Renders scenes through OpenGL and judges them by pixels read from the screen. The fixture sets
 * up the view, the default pipeline, a sun and flat ground; the tests add props or change
 * settings, run frames and compare colours, often with one read earlier in the same test. Such
 * reference colours have to be taken before the scene changes. One test stands apart, as it builds
 * shader variants and reads no pixels.
 */
#include "engine/base/app/Application.h"
#include "engine/gfx/pipeline/Light.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/shading/ShaderVariant.h"
#include "render/batched/Props.h"
#include "render/features/DefaultPipeline.h"
#include "render/features/OutlineRenderFeatureSetting.h"
#include "support/GlTest.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

/// A post of height 1 that stands on the origin, with shared vertices.
AssetRef<Mesh> MakePost(uint32_t sides, float topRadius) {
    std::vector<float3> points;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < sides; ++i) {
        // The half step puts the corners of a four-sided post at 45, 135, 225 and 315 degrees, so
        // its walls face the axes at 0.5 * cos 45 = 0.354 from the centre.
        const quaternion turn = FromEuler({0, 360 * (i + 0.5f) / sides, 0});
        points.insert(points.end(), {turn * float3(0, 0, 0.5f), turn * float3(0, 1, topRadius)});
        // Points come in pairs, foot at 2 * i and top at 2 * i + 1, and the modulo joins the last
        // side to the first. Index 2 * sides is the centre of the top, so that point has to be
        // added right after the loop.
        const uint32_t foot = 2 * i;
        const uint32_t next = 2 * ((i + 1) % sides);
        indices.insert(indices.end(), {foot, next, next + 1, foot, next + 1, foot + 1, foot + 1, next + 1, 2 * sides});
    }
    points.push_back(k_Up);
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetPositions(points);
    mesh->SetTriangles(indices);
    mesh->RecalculateNormals();
    return mesh;
}

/// Green ground in daylight, seen from above at a slant.
class WorldPictureTest : public WithGl<FrameworkTest> {
protected:
    WorldPictureTest() {
        Screen::SetResolution(640, 360, false);
        RenderPipeline::SetAsset(MakeDefaultPipeline());
        BRGRenderManager::Instance()->Init(BRGRenderProperticesSchema::ForWorldShader());
        // From a height of 10, a pitch of 40 degrees meets the ground 10 / tan 40 = 11.9 ahead,
        // just beyond the origin.
        camera->transform()->SetEulerAngles({40, 0, 0});
        camera->fieldOfView = 35;
        CameraManager::Instance().mainCamera = camera;
        const Ref<Light> sun = Place<Light>();
        sun->transform()->SetEulerAngles({48, -60, 0});
        sun->intensity = 0.8f;
        RenderSettings::current().ambientSkyColor = {0.55f, 0.6f, 0.7f};
        RenderSettings::current().ambientEquatorColor = {0.5f, 0.5f, 0.55f};
        MakeSquare(WorldMaterial({0.5f, 0.7f, 0.35f}, "World/Terrain"), {}, 60)
            ->transform()
            ->SetEulerAngles({90, 0, 0});
    }

    Color32 ColorAt(float3 point) {
        RunFrames(2);
        // Projection ignores what stands in front of or behind the point, so the colour belongs to
        // whatever is visible at that pixel.
        const float3 pixel = camera->WorldToScreenPoint(point);
        return ReadScreen()(ToInt(pixel.x), ToInt(pixel.y));
    }

    static void SetOutline(float range) {
        RenderFeatureSettings::GetOrCreateFeatureSetting<OutlineRenderFeatureSetting>(RenderFeatureType::Outline)
            ->OutlineRange = range;
    }

    Ref<Camera> camera = Place<Camera>({0, 10, -11.5f});
    AssetRef<Mesh> box = MakePost(4, 0.5f);
};

// Builds each pass without keywords and then with each keyword alone, not with combinations: two
// passes and three keywords give 2 * (1 + 3) = 8 requests. It asserts nothing itself, so a failure
// has to surface from the calls.
TEST_F(WorldPictureTest, EveryBuiltInShaderCompiles) {
    for (const BuiltInShaders::File& file : BuiltInShaders::files()) {
        if (!file.name.ends_with(".shader")) {
            continue;
        }
        const ShaderFile decoded = DecodeShader(file.text, file.name);
        const AssetRef<Shader> shader = Shader::Find(decoded.name);
        for (int pass = 0; pass < shader->passCount(); ++pass) {
            shader->GetVariant(pass, 0);
            for (const PropertyId keyword : decoded.keywords) {
                shader->GetVariant(pass, shader->MaskOf({&keyword, 1}));
            }
        }
    }
}

TEST_F(WorldPictureTest, BatchedAndPlainGiveTheSamePixels) {
    SetOutline(4);
    const AssetRef<Material> tinted = WorldMaterial();
    tinted->SetColor(ID_AdjustColor, {0.8f, 0.45f, 0.3f});
    const AssetRef<Material> card = WorldMaterial({0.2f, 0.5f, 0.3f});
    card->EnableKeyword("ATLAS_TREE");
    const std::array materials{WorldMaterial({0.9f, 0.85f, 0.7f}), tinted};
    const std::array meshes{box, MakePost(6, 0.02f), MakePost(8, 0.35f)};

    std::array<MaterialPropSet, 6> looks;
    looks[1].SetVector(ID_AdjustColor, {0.1f, 0.25f, 0.8f, 1});
    looks[2].SetVector(ID_RimLightColor, {1, 0.2f, 0.1f, 1});
    looks[3].SetFloat(ID_AdjustAlpha, 0.5f);
    looks[4].SetFloat(ID_ShadowStrength, 0);
    looks[5].SetVector(ID_AtlasTree_SpritePivot, {0.5f, 0, 0.4f, 1.5f});
    std::vector<Ref<CustomMeshRenderer>> props;
    for (int i = 0; i < 120; ++i) {
        // Thirteen to a row, with i / 13 as an integer division: i = 119 is column 2 of row 9, at
        // x = -8 and z = 14 - 9 * 2.2 = -5.8.
        const float3 place(i % 13 * 2 - 12, 0, 14 - i / 13 * 2.2f);
        props.push_back(i % 11 == 0 ? MakeProp(card, place) : MakeProp(materials[i % 2], place, meshes[i % 3]));
        props.back()->transform()->SetEulerAngles({0, i * 37, 0});
        props.back()->transform()->SetLocalScale({1, 0.7f + i % 4 * 0.25f, 1});
        // A remainder of 6 wraps to look 0, which is empty. The differing periods mix looks with
        // shapes; look 5, for example, meets the card at i = 33 and i = 110.
        props.back()->SetMaterialProperty(&looks[i % 7 % looks.size()]);
    }
    RunFrames(2);
    const Picture batched = ReadScreen();
    for (const Ref<CustomMeshRenderer> prop : props) {
        prop->SetBRGRenderVaild(false);
    }
    RunFrames();
    const Picture plain = ReadScreen();

    // Takes the corner pixel for ground, so no prop may cover it.
    const testing::Matcher<Color32> isGround = IsColor(plain(0, 0));
    int differing = 0;
    int covered = 0;
    for (size_t i = 0; i < plain.pixels().size(); ++i) {
        const Color32 pixel = plain.pixels()[i];
        // The plain comparison comes first, so a matcher with a tolerance of 1 is built just for
        // pixels that differ.
        differing += pixel != batched.pixels()[i] && !IsColor(pixel, 1).Matches(batched.pixels()[i]);
        covered += !isGround.Matches(pixel);
    }
    EXPECT_EQ(differing, 0);
    // Keeps the test from passing on bare ground: more than 46080 pixels have to show something
    // else.
    EXPECT_GT(covered, 640 * 360 / 5);
}

TEST_F(WorldPictureTest, ShadowsDarkenTheGroundOnceAndOutlinesLieOutside) {
    const float3 shaded(-1, 0, 0);
    const Color32 lit = ColorAt(shaded);
    MakeProp(WorldMaterial(), {}, box)->transform()->SetLocalScale({1, 2, 1});
    const Color32 shadow = ColorAt(shaded);
    // The factor of 0.6 applies to linear light, hence the conversion before and after it.
    EXPECT_THAT(shadow, IsColor(LinearToGamma(GammaToLinear(ToColor(lit)) * 0.6f)));
    // A second post in the same place casts the same shadow; darkening twice would leave 0.6 * 0.6
    // = 0.36.
    MakeProp(WorldMaterial(), {}, box)->transform()->SetLocalScale({1, 2, 1});
    EXPECT_EQ(ColorAt(shaded), shadow);

    // The wall ends at x = 0.354, so 0.42 lies just outside it and shows lit ground until the wide
    // outline covers it.
    const float3 beside(0.42f, 1, 0);
    const Color32 face = ColorAt({0, 1, -0.35f});
    EXPECT_EQ(ColorAt(beside), lit);
    SetOutline(20);
    EXPECT_THAT(ColorAt(beside), IsColor(k_Black));
    EXPECT_EQ(ColorAt({0, 1, -0.35f}), face);
}

TEST_F(WorldPictureTest, MapLightingPointLightsAndFogReachTheGround) {
    const Color32 day = ColorAt({});
    ShaderInputs& globals = ShaderGlobals();
    globals.SetVector(ID_DirectionalLightColor, {0, 0, 0, 1});
    globals.SetVector(ID_MapAmbientSkyColor, {0.03f, 0.04f, 0.2f, 1});
    const Color32 night = ColorAt({});
    EXPECT_LT(night.g, day.g / 3);

    globals.SetVectorArray(ID_PointLightPositions, std::vector{float4(0, 1, 0, 1.0f / 9)});
    globals.SetVectorArray(ID_PointLightColors, std::vector{float4(1, 0.5f, 0.2f, 3)});
    globals.SetInt(ID_VisiblePointLightCount, 1);
    globals.EnableKeyword("_POINT_LIGHT_EFFECT");
    // Fog is on for all the checks below. The ground at x = 3.5 has to equal the night colour
    // exactly, so neither fog nor point light may change it, while the corner pixel has to turn
    // bluer.
    PipelineValues::current().screenFog = {.color = {0, 0, 0.3f}, .start = 0.6f};
    EXPECT_GT(ColorAt({}).r, day.r);
    EXPECT_EQ(ColorAt({3.5f, 0, 0}), night);
    EXPECT_GT(ReadScreen()(0, 0).b, night.b + 50);
}

} // namespace
} // namespace orrin::test
