/*
 * Draws canvases and checks the outcome in two ways. The Batching tests run a frame and read the
 * recording device's counts of draws, triangles and uploaded bytes, which show what was merged or
 * rebuilt. The CanvasPicture tests render with GL and compare single pixels, given in canvas units
 * and turned into pixels by the canvas scale. MakeFrame supplies a sprite whose colours tell which
 * piece of it ended up at a point.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/ScrollRectangle.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/graphics/RectangleMask.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/renderers/SpriteRenderer.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Sprite.h"
#include "support/GlTest.h"

namespace orrin::test {
namespace {

constexpr Color k_Red{1, 0, 0};
constexpr Color k_Green{0, 1, 0};
constexpr Color k_Blue{0, 0, 1};

/// 32 pixels square: a red border of 8 around blue, with a green dot in the middle.
AssetRef<Sprite> MakeFrame() {
    const AssetRef<Texture> texture = MakeAsset<Texture>(32, 32);
    for (int i = 0; i < 32 * 32; ++i) {
        const float2 offset = glm::abs(float2(i % 32, i / 32) - 15.5f);
        // Measured from the centre at 15.5, column 7 is 8.5 away and red, column 8 is 7.5 away and
        // blue, so the border is 8 pixels wide, as the sprite is told below.
        texture->SetPixel(i % 32, i / 32, Max(offset.x, offset.y) > 8 ? k_Red : Length(offset) < 4 ? k_Green : k_Blue);
    }
    texture->SetFilter(TextureFilter::Point);
    texture->Apply();
    return MakeAsset<Sprite>(texture, std::nullopt, float4(8));
}

struct Edit : MeshModifier {
    // The edit must be set before the next frame, since calling an empty std::function throws.
    void ModifyMesh(VertexHelper& mesh) override { edit(mesh); }

    std::function<void(VertexHelper&)> edit;
};

class Batching : public CanvasFixture {
protected:
    static RecordingDevice::Counts CountFrame() {
        RecordingDevice::Current().counts = {};
        RunFrames();
        return RecordingDevice::Current().counts;
    }
};

TEST_F(Batching, MeshesShareADrawUnlessSomethingLiesBetweenThem) {
    const AssetRef<Sprite> frame = MakeFrame();
    Ref<Image> back;
    for (const float x : {0, 100, 200}) {
        back = AddImage({x, 0, 90, 90});
        AddImage({10, 10, 50, 50}, back->transform())->SetSprite(frame);
    }
    // The three pairs do not touch, so the plain images go into one draw and the sprites into a
    // second.
    EXPECT_EQ(CountFrame().draws, 2);
    EXPECT_EQ(CountFrame().uploadedBytes, 0);

    back->rectTransform()->SetAnchoredPosition({50, 50});
    // The third pair now covers the first sprite and must come after it: two plain images, two
    // sprites, then the moved image and its sprite, 4 draws.
    EXPECT_EQ(CountFrame().draws, 4);
    back->sceneObject()->SetActive(false);
    EXPECT_EQ(CountFrame().triangles, 8);
    canvas->SetEnabled(false);
    EXPECT_EQ(CountFrame().draws, 0);
}

TEST_F(Batching, OnlyWhatIsDirtyIsRebuiltAndModifiersRunInOrder) {
    const auto image = AddImage({0, 0, 100, 100});
    int rebuilds = 0;
    Add<Edit>(image)->edit = [&](VertexHelper& mesh) {
        ++rebuilds;
        mesh.vertex(0).uv1.x = 3;
    };
    // Runs second and doubles the 3 to 6; in the other order the result would be 3.
    Add<Edit>(image)->edit = [](VertexHelper& mesh) { mesh.vertex(0).uv1.x *= 2; };
    const auto group = Add<CanvasGroup>(root);
    RunFrames();
    EXPECT_EQ(image->mesh(0).geometry.vertex(0).uv1.x, 6);

    image->rectTransform()->SetAnchoredPosition({70, 70});
    group->SetAlpha(0.5f);
    // Moving and fading reach the device without building the mesh again.
    EXPECT_GT(CountFrame().uploadedBytes, 0);
    EXPECT_EQ(rebuilds, 1);
    image->SetColor(k_Red);
    image->rectTransform()->SetSizeDelta({10, 10});
    RunFrames();
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(Batching, ABrokenMeshOrALostMaterialSparesTheRest) {
    const auto image = AddImage({0, 0, 100, 100});
    // A clone, so that destroying it below leaves the shared default material alone.
    image->SetMaterial(image->defaultMaterial()->Clone());
    // Vertex 99 does not exist; the mesh is dropped with one error and the other image keeps its 2
    // triangles.
    Add<Edit>(AddImage({0, 0, 100, 100}))->edit = [](VertexHelper& mesh) { mesh.AddTriangle(0, 1, 99); };
    EXPECT_EQ(CountFrame().triangles, 2);
    EXPECT_EQ(console.TakeErrors().size(), 1);

    image->material()->Destroy();
    EXPECT_EQ(CountFrame().triangles, 2);
}

class CanvasPicture : public WithGl<CanvasFixture> {
protected:
    Ref<Image> AddPlain(Rect place, Color color, Ref<Transform> parent = nullptr) {
        const auto image = AddImage(place, parent);
        image->SetColor(color);
        return image;
    }

    Ref<Image> AddFrame(Rect place, ImageType type) {
        const auto image = AddImage(place);
        image->SetSprite(m_Frame);
        image->SetImageType(type);
        return image;
    }

    /// Runs a frame, and checks the pixels at some points of the canvas.
    void ExpectColors(std::initializer_list<std::pair<float2, Color>> expected) {
        RunFrames();
        const Picture picture = ReadScreen();
        for (const auto& [point, color] : expected) {
            const int2 pixel(point * canvas->scaleFactor());
            EXPECT_THAT(picture(pixel.x, pixel.y), IsColor(color)) << "at " << point.x << ", " << point.y;
        }
    }

private:
    AssetRef<Sprite> m_Frame = MakeFrame();
};

TEST_F(CanvasPicture, SlicesTilesFillsAndAMaskedListOnEitherScreen) {
    Add<CanvasScaler>(root);
    AddFrame({100, 600, 400, 300}, ImageType::Sliced);
    AddFrame({600, 600, 200, 300}, ImageType::Tiled);
    const auto radial = AddPlain({900, 600, 300, 300}, k_Green);
    radial->SetImageType(ImageType::Filled);
    radial->SetFillOrigin(2);
    // 0.6 of a turn is 216 degrees, clockwise from the top: (1020, 620) lies at about 193 and is
    // filled, (920, 700) at about 249 and is not.
    radial->SetFillAmount(0.6f);
    const auto bar = AddFrame({1300, 600, 300, 300}, ImageType::Filled);
    bar->SetFillMethod(FillMethod::Vertical);
    bar->SetFillAmount(0.5f);

    const auto scroll = Add<ScrollRectangle>(AddBox(root, {100, 100, 400, 300}));
    Add<RectangleMask>(scroll);
    scroll->content = AddBox(scroll->transform(), {0, 0, 400, 1000});
    for (int i = 0; i < 10; ++i) {
        AddPlain({0, 100.0f * static_cast<float>(i), 400, 90}, i == 4 ? k_Red : k_White, scroll->content);
    }
    // Half of the 700 hidden units lie below the view, so the point (300, 200), 100 up in the
    // view, shows content height 450, in the red row from 400 to 490.
    scroll->SetVerticalNormalizedPosition(0.5f);

    // The same canvas points must show the same colours on a wide and on a tall screen.
    for (const int2 size : {int2(1280, 720), int2(1080, 2280)}) {
        Screen::SetResolution(size.x, size.y, false);
        // (632, 632) is 32 in from the corner: past the border of 8, 24 is one and a half tiles of
        // 16 and hits a green dot.
        ExpectColors({{{104, 750}, k_Red}, {{114, 750}, k_Blue}, {{300, 750}, k_Green}, {{632, 632}, k_Green}});
        ExpectColors({{{1100, 880}, k_Green}, {{1020, 620}, k_Green}, {{920, 700}, k_Black}, {{1000, 880}, k_Black}});
        ExpectColors({{{1450, 740}, k_Green}, {{1450, 760}, k_Black}});
        ExpectColors({{{300, 96}, k_Black}, {{300, 104}, k_White}, {{300, 200}, k_Red}, {{300, 404}, k_Black}});
    }
}

TEST_F(CanvasPicture, GroupsAndTheLooksOfTheDefaultShader) {
    const auto withLook = [this](Rect place, const char* keyword) {
        const auto image = AddPlain(place, k_Red);
        image->SetMaterial(image->defaultMaterial()->Clone());
        image->material()->EnableKeyword(keyword);
        return image->material();
    };
    AddPlain({200, 0, 100, 100}, k_White);
    withLook({0, 0, 100, 100}, "UI_GRAY");
    withLook({100, 0, 100, 100}, "UI_LIGHT");
    withLook({220, 20, 60, 60}, "UI_SILHOUETTE");
    const AssetRef<Material> masked = withLook({300, 200, 400, 400}, "ALPHA_MASK");
    masked->SetVector("_AlphaMaskV", {0, 0, 150, 100});
    masked->SetVector("_AlphaMaskRangeValue", {60, 10, 1, 0});

    const auto faded = AddPlain({0, 200, 100, 100}, k_White);
    Add<CanvasGroup>(faded)->SetAlpha(0.5f);
    // Ignores the 0.5 of its parent and stays white, while the nested canvas below still takes it.
    Add<CanvasGroup>(AddPlain({100, 0, 100, 100}, k_White, faded->transform()))->ignoreParentGroups = true;
    const auto nested = AddPlain({0, 100, 100, 100}, k_White, faded->transform());
    Add<Canvas>(nested)->SetOverrideSorting(true);
    // Mirroring reverses the winding of the triangles, which must not make them vanish.
    nested->transform()->SetLocalScale({-1, 1, 1});

    // Half of white over black is mixed in linear light, so the screen holds its gamma form.
    const Color half = LinearToGamma(Color{0.5f, 0.5f, 0.5f});
    ExpectColors(
        {{{50, 50}, {0.5f, 0.5f, 0.5f}}, {{150, 50}, LinearToGamma(Color{0.25f, 0, 0})}, {{250, 50}, k_Black}});
    ExpectColors({{{50, 250}, half}, {{150, 250}, k_White}, {{50, 350}, half}});
    ExpectColors({{{635, 400}, k_Red}, {{640, 490}, k_Black}});
    // Swapping the last two numbers turns the mask inside out, and the two points trade colours.
    masked->SetVector("_AlphaMaskRangeValue", {60, 10, 0, 1});
    ExpectColors({{{635, 400}, k_Black}, {{640, 490}, k_Red}});
}

TEST_F(CanvasPicture, ACameraSortsCanvasesAmongItsOtherRenderers) {
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayerName("Pop");
    const auto lifted = Add<Canvas>(AddPlain({450, 350, 100, 100}, k_White));
    lifted->SetOverrideSorting(true);
    lifted->SetSortingLayerName("Pop");
    lifted->SetSortingOrder(2);
    AddPlain({100, 100, 800, 600}, k_Green);

    const auto effect = Add<SpriteRenderer>(AddBox(root, {500, 400, 0, 0}));
    effect->sprite = MakeFrame();
    effect->transform()->SetLocalScale(float3(1000));
    effect->SetSortingLayerName("Pop");
    // Sorts between the main canvas and the nested one at 2, so the sprite hides the green but not
    // the white, although the green image was added after the white one.
    effect->sortingOrder = 1;
    ExpectColors({{{500, 400}, k_White}, {{640, 400}, k_Red}, {{895, 695}, k_Green}, {{905, 695}, k_Black}});
}

} // namespace
} // namespace orrin::test
