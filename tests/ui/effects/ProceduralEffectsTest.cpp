/*
 * Checks effects that build or alter what the canvas draws: mesh editing, mirrored sprites, tap
 * effects, skeleton queues and animated shaders. Most checks read meshes, transforms or component
 * state after running frames, because the components do their work as frames pass. The last test
 * uses the fixture with GL added, renders real pictures and compares pixels over time. Input is
 * injected through gesture helpers, and the generated gradient gives sprites a known size of 64 by
 * 32.
 */
#include "engine/base/app/Application.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/gfx/resources/Sprite.h"
#include "support/Gestures.h"
#include "support/GlTest.h"
#include "support/ScrollViews.h"
#include "support/UITest.h"
#include "ui/animation/SkeletonAnimCtrl.h"
#include "ui/effects/ClickScreenEffect.h"
#include "ui/effects/GraphicEffect_AudioVisualizer.h"
#include "ui/effects/GraphicEffect_Glitch.h"
#include "ui/effects/GraphicMirror.h"
#include "ui/effects/UIVertexHelper.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

class ProceduralEffectsTest : public UITest {
protected:
    Ref<Image> AddImage(float2 size, float2 position = {0, 0}) {
        const Ref<RectangleTransform> rectangle = AddRectangle(ui.GetLayerRoot(UILayer::Normal), size);
        rectangle->SetAnchoredPosition(position);
        return rectangle->sceneObject()->AddComponent<Image>();
    }

    /// Red grows to the right and green upwards.
    static AssetRef<Sprite> Gradient(float4 border = float4(0)) {
        // The index runs row by row, so i % 64 is the column and i / 64 the row. Blue alternates
        // in vertical stripes eight pixels wide, since 64 is a multiple of 16.
        const AssetRef<Texture> texture = MakeAsset<Texture>(64, 32);
        for (int i = 0; i < 64 * 32; ++i) {
            texture->SetPixel(
                i % 64, i / 64,
                {static_cast<float>(i % 64) / 63, static_cast<float>(i / 64) / 31, i % 16 < 8 ? 0.0f : 0.5f});
        }
        texture->Apply();
        return MakeAsset<Sprite>(texture, std::nullopt, border);
    }
};

TEST_F(ProceduralEffectsTest, TheMeshBuilderEditsQuadsAndKeepsItsListsEven) {
    UIVertexHelper builder;
    for (int i = 0; i < 3; ++i) {
        builder.AddUIVertexQuad({});
    }
    // A quad takes six indices, so the twelve expected below describe the two that remain. Vertex
    // 5 is written before vertex 4 is removed, which is why its position is read back at 4.
    builder.RemoveQuad(6);
    builder.SetUIVertex({.position = {1, 2, 3}}, 5);
    builder.RemoveUIVertex(4);
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    builder.FillMesh(*mesh);
    EXPECT_THAT(std::vector(mesh->triangles().begin(), mesh->triangles().end()),
                ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));
    EXPECT_EQ(mesh->positions()[4], float3(1, 2, 3));
    EXPECT_THROW(builder.RemoveQuad(7), IndexOutOfRangeError);

    mesh->SetColors(std::span<const Color32>());
    mesh->SetTangents({});
    // The vertex starts with zeroed colour and tangent, so the defaults seen afterwards must have
    // been filled in for the two streams just emptied.
    CanvasVertex vertex{.color = {}, .tangent = float4(0)};
    UIVertexHelper(*mesh).PopulateUIVertex(vertex, 10);
    EXPECT_EQ(vertex.color, ToColor32(k_White));
    EXPECT_EQ(vertex.tangent, UIVertexHelper::s_DefaultTangent);

    // The stream tops the builder up to exactly 65000 vertices, a number FillMesh already refuses.
    // The mesh is left empty and does not keep its earlier contents.
    builder.AddUIVertexStream(std::vector<CanvasVertex>(65000 - builder.currentVertCount()), {});
    EXPECT_THROW(builder.FillMesh(*mesh), ArgumentOutOfRangeError);
    EXPECT_EQ(mesh->vertexCount(), 0);
}

TEST_F(ProceduralEffectsTest, AMirrorCompletesHalfASpriteAndKeepsASlicedBorder) {
    const Ref<Image> image = AddImage({0, 0});
    image->SetSprite(Gradient({8, 0, 0, 0}));
    const auto mirror = image->sceneObject()->AddComponent<GraphicMirror>();
    mirror->horizontal = true;
    mirror->SetNativeSize();
    // Running frames first lets the mesh follow the last change. The map folds vertices that share
    // an x into one column, sorted from left to right, with u scaled to sprite pixels.
    const auto columns = [&] {
        RunFrames();
        std::map<float, float> uByX;
        for (const CanvasVertex& vertex : image->mesh(0).geometry.vertices()) {
            uByX[vertex.position.x] = vertex.uv0.x * 64;
        }
        return uByX;
    };
    using testing::Pair;
    // The native width doubles from 64 to 128. The sprite's left edge appears at both ends and the
    // two halves meet at column 63.
    EXPECT_THAT(columns(), ElementsAre(Pair(-64, 0), Pair(0, 63), Pair(64, 0)));
    image->SetImageType(ImageType::Sliced);
    // The 8-pixel left border keeps its width on both sides: u is 8 at -64 + 8 = -56 and again at
    // 64 - 8 = 56.
    EXPECT_THAT(columns(), ElementsAre(Pair(-64, 0), Pair(-56, 8), Pair(0, 63), Pair(56, 8), Pair(64, 0)));
}

TEST_F(ProceduralEffectsTest, OnlyAShortStillPressIsATap) {
    const auto effect = AddImage({0, 0})->sceneObject()->AddComponent<ClickScreenEffect>();
    effect->prefab = AddRectangle(nullptr, float2(10))->sceneObject();
    const Ref<SceneObject> second = AddImage({0, 0})->sceneObject()->AddComponent<ClickScreenEffect>()->sceneObject();
    RunFrames(2);
    // A second effect does not live beside the first; its whole object is gone after the frames.
    EXPECT_FALSE(second);
    const auto instance = [&](int index) { return effect->transform()->GetChild(index); };

    // Three presses that must not count: one held for 0.25 seconds, one that moves 25 pixels, and
    // one during which another finger touches the screen.
    FingerDown({100, 100});
    RunSeconds(0.25f);
    FingerUp({100, 100});
    FingerDown({100, 100});
    FingerUp({125, 100});
    FingerDown({100, 100});
    Input::InjectTouch(5, TouchPhase::Began, {300, 300});
    Input::InjectTouch(5, TouchPhase::Ended, {300, 300});
    RunFrames(2);
    FingerUp({100, 100});
    EXPECT_FALSE(instance(0)->sceneObject()->activeSelf());

    const float2 center = float2(Screen::width(), Screen::height()) / 2.0f;
    // The first three taps use instances 0 to 2 and the fourth comes round to 0 again. That tap is
    // at the screen centre, the local origin, which tells it from the first.
    for (const float2 point : {float2(100), float2(200), float2(300), center}) {
        Tap(point);
    }
    EXPECT_THAT(instance(0)->localPosition(), IsNear(float3(0), 0.1f));
    EXPECT_TRUE(instance(2)->sceneObject()->activeSelf());
    RunSeconds(1.1f);
    EXPECT_FALSE(instance(0)->sceneObject()->activeSelf());
}

TEST_F(ProceduralEffectsTest, ATapEffectWithoutInstancesPlaysNothing) {
    const auto effect = AddImage({0, 0})->sceneObject()->AddComponent<ClickScreenEffect>();
    effect->maxCount = 0;
    RunFrames();
    // With a maximum of zero there is no instance to pick, and the call has to cope with that.
    effect->PlayEffect({100, 100});
    EXPECT_EQ(effect->transform()->childCount(), 0);
}

TEST_F(ProceduralEffectsTest, SkeletonsPlayAQueueAndStopWhenDisabled) {
    // Each clip moves Arm along x by one unit in one second, from a start that identifies the
    // clip: 0 to 1 is Idle, 10 to 11 is Wave.
    const auto clip = [](std::string_view name, int from) {
        return fmt::format(R"({{"$type": "AnimationClip", "name": "{}", "tracks": [{{"path": "Arm",
            "property": "localPosition", "x": {{"keys": [[0, {}, 1, 1], [1, {}, 1, 1]]}}}}]}})",
                           name, from, from + 1);
    };
    const Ref<SceneObject> figure = Show(fmt::format(R"({{"children": [{{"name": "Arm"}}], "components": [
        {{"$type": "SkeletonAnimCtrl", "animQueue": ["Wave", "Idle"], "loopOnEnd": true, "enableReplay": false}},
        {{"$type": "Skeleton2D", "animationName": "Idle", "clips": [{}, {}]}}]}})",
                                                     clip("Idle", 0), clip("Wave", 10)));
    const auto armAfter = [&](float seconds) {
        RunSeconds(seconds);
        return figure->transform()->GetChild(0)->localPosition().x;
    };
    // Idle has played once and holds its end. Had the queue started by itself, x would be 0.5,
    // halfway through Idle after Wave.
    EXPECT_FLOAT_EQ(armAfter(1.5f), 1);

    figure->GetComponent<SkeletonAnimCtrl>()->RePlay();
    EXPECT_NEAR(armAfter(0.5f), 10.5f, 0.05f);
    // At 2.5 seconds Wave and one Idle are over, and loopOnEnd has the last entry halfway through
    // its second pass.
    EXPECT_NEAR(armAfter(2), 0.5f, 0.08f);

    figure->SetActive(false);
    figure->SetActive(true);
    EXPECT_EQ(figure->GetComponent<Skeleton2D>()->animationName(), "");
}

using ProceduralPictureTest = WithGl<ProceduralEffectsTest>;

TEST_F(ProceduralPictureTest, DrawsTheSpectrumAndEachGlitch) {
    Screen::SetResolution(960, 540, false);
    const Ref<Image> display = AddImage({1200, 400}, {0, 250});
    // The clone keeps what is set on it away from the material the image started with.
    display->SetMaterial(display->material()->Clone());
    const auto spectrum = display->sceneObject()->AddComponent<GraphicEffect_AudioVisualizer>();
    spectrum->musicStyle = GraphicEffect_AudioVisualizer::MusicStyle::Pop;

    const auto addGlitch = [&](float x, bool tears, float wave, float snow) {
        const Ref<Image> image = AddImage({400, 300}, {x, -250});
        image->SetSprite(Gradient());
        image->SetMaterial(MakeAsset<Material>(Shader::Find("UI/Glitch")));
        const auto glitch = image->sceneObject()->AddComponent<GraphicEffect_Glitch>();
        std::tie(glitch->IsGlitchEffectOn, glitch->WaveGlitchFade, glitch->TVSnowFade) = std::tuple(tears, wave, snow);
        return image;
    };
    addGlitch(-450, true, 0, 0);
    addGlitch(0, false, 1, 0);
    const Ref<Image> snowy = addGlitch(450, false, 0, 0.5f);
    RunFrames(2);
    // These change after the effect has already run, so it has to take up a new bar count and
    // width while playing.
    spectrum->spectrumBars = 100;
    spectrum->barWidth = 2.5f;
    RunSeconds(0.6f);

    EXPECT_THAT(snowy->material()->keywords(), ElementsAre(PropertyId("_SNOW_GLITCH_ON")));
    EXPECT_EQ(snowy->mesh(0).geometry.vertex(0).uv1, float4(0, 1, 0.5f, 1));
    const Picture before = ReadScreen();
    const auto changes = [&](const Picture& after, int left, int y) {
        for (int x = left; x < left + 100; ++x) {
            if (before(x, y) != after(x, y)) {
                return true;
            }
        }
        return false;
    };
    RunSeconds(0.45f);
    const Picture after = ReadScreen();
    // Each start opens a row of 100 pixels, and one differing pixel is enough. The first row
    // crosses the spectrum, the others the tearing, waving and snowy images from left to right.
    for (const int2 start : {int2{200, 450}, {200, 150}, {430, 150}, {650, 150}}) {
        EXPECT_TRUE(changes(after, start.x, start.y)) << start.x << ", " << start.y;
    }
}

} // namespace
} // namespace orrin::test
