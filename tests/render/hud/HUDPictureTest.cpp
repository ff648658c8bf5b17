/*
 * Renders HUD labels, quads and text meshes through GL and checks the resulting pixels. Most
 * positions are given in world units and shifted by ColorAt to the 320 by 180 screen, and the
 * colours are plain enough to tell from the grey background which part was drawn where. Where the
 * exact shape of glyphs matters too much, tests count pixels of a colour instead.
 */
#include "HUDFixture.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "render/hud/quads/CustomTextMesh.h"
#include "render/hud/quads/HUDMeshRendererCore.h"
#include "render/hud/quads/HUDOrderRoot.h"
#include "render/hud/quads/HUDSpriteRenderer.h"
#include "support/GameData.h"
#include "support/GlTest.h"

namespace orrin::test {
namespace {

constexpr Color k_Red{1, 0, 0};
constexpr Color k_Green{0, 1, 0};
constexpr Color k_Blue{0, 0, 1};
constexpr Color k_Back{0.3f, 0.3f, 0.3f};

class HUDPicture : public WithGl<HUDTest> {
protected:
    void SetUp() override {
        // The camera is only assigned by this call, so its background has to be set afterwards.
        HUDTest::SetUp();
        camera->backgroundColor = k_Back;
    }

    /// By world coordinates.
    static Color32 ColorAt(const Picture& picture, int x, int y) { return picture(160 + x, 90 + y); }

    // Counts exact matches only, so the blended pixels at the edges of glyphs don't count.
    static int Count(const Picture& picture, Color color) {
        return static_cast<int>(std::ranges::count(picture.pixels(), ToColor32(color)));
    }
};

TEST_F(HUDPicture, ShowsOutlinedNamesOnPlatesAndFillsWithOrWithoutInstancing) {
    std::vector<Color32> instanced;
    for (const bool supportsInstancing : {true, false}) {
        // The capability is changed before the HUD is released and built anew, so that the new
        // manager starts out with it.
        Gpu::device().capabilities.supportsInstancing = supportsInstancing;
        hud().Release();
        SetUpHUD();
        AddLabel(
            {Part("HUDSpriteRenderComponent", "Plate", {}, R"(, "m_SpriteName": "Plate", "m_SliceType": "Both"},
                      {"$type": "HUDRenderContent", "m_BindTarget": "Name",
                       "m_HorizontalPadding": {"Enable": true}, "m_VerticalPadding": {"Enable": true})"),
             TextPart("Name", {-150, 30, 300, 40}, R"(, "m_Text": "Marta 长城", "m_FontSize": 44, "m_Color": "#FF0",
                      "m_Alignment": "Center", "m_OutlineEnable": true, "m_OutlineColor": "#F0F")"),
             SpritePart("Bar", {-150, -20, 100, 20}, R"(, "m_Color": "#0F0", "m_SliderValue": 0.75)"),
             SpritePart("Dial", {-30, -70, 60, 60}, R"(, "m_Color": "#F00", "m_SliderValue": 0.375,
                      "m_SliderType": "Radial360", "m_SliderStartPos": "Top")")});
        AddLabel({SpritePart("Near", {-20, -20, 40, 40}, R"(, "m_Color": "#0F0")")}, {90, -40, 1});
        AddLabel({SpritePart("Far", {-20, -20, 40, 40}, R"(, "m_Color": "#F00")")}, {110, -30, 2});
        RunFrames();

        const Picture picture = ReadScreen();
        // The bar runs from -150 to -50 and is filled to -75, between the first two samples. The
        // dial around (0, -40) is filled 0.375 * 360 = 135 degrees clockwise from the top: (25,
        // -50) lies at about 112 degrees and is red, (5, -60) at about 166 and is not. At (100,
        // -35) both squares overlap and the one with the smaller z wins, though it was added
        // first. The point (-150, 50) is on the edge of the name's rectangle, yet stays empty
        // because the plate hugs the text.
        const std::tuple<int, int, Color> samples[] = {
            {-80, -10, k_Green}, {-70, -10, k_Back},  {10, -20, k_Red},  {25, -50, k_Red}, {5, -60, k_Back},
            {-10, -20, k_Back},  {100, -35, k_Green}, {120, -35, k_Red}, {0, 20, k_White}, {-150, 50, k_Back}};
        for (const auto& [x, y, color] : samples) {
            EXPECT_THAT(ColorAt(picture, x, y), IsColor(color)) << x << ", " << y;
        }
        EXPECT_GT(Count(picture, {1, 1, 0}), 500);
        EXPECT_GT(Count(picture, {1, 0, 1}), 500);
        EXPECT_GT(Count(picture, k_Blue), 500);
        // The first round has nothing to compare with; the second must match it in every pixel.
        EXPECT_TRUE(instanced.empty() || instanced == picture.pixels());
        instanced = picture.pixels();
    }
}

TEST_F(HUDPicture, AFullFontRebuildsAndItsTextsComeBack) {
    const auto addText = [&](std::string_view line, float y) {
        const Ref<HUDCanvas> label = AddLabel({TextPart("T", {-150, -20, 300, 40})}, {0, y, 0});
        PartOf<HUDTextRenderComponent>(label, "T")->SetText(line);
        return label;
    };
    const Ref<HUDCanvas> asleep = addText("堡垒", -30);
    const Ref<HUDCanvas> robbed = addText("x", 1000);
    addText("Wall 长城", 30);
    RunFrames();
    const Picture before = ReadScreen();
    ASSERT_GT(Count(before, k_White), 200);
    asleep->SetEnabled(false);
    robbed->SetEnabled(false);
    // This label loses its text component as well, so a rebuild of the font must cope with a label
    // whose part is gone.
    robbed->transform()->GetChild(0)->sceneObject()->DestroyImmediately();

    // Asks for one character after another until the font refuses, which is how it gets full. The
    // loop needs no body, as the request itself adds the character.
    HUDFontCharacterInfo info;
    for (char16_t code = u'一'; asleep->Font()->GetCahracterInfo(code, info); ++code) {
    }
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre(testing::HasSubstr("位图尺寸越界")));
    // A frame passes while the label is still off, so its text is not showing when the others are
    // drawn again. Once enabled it must get its glyphs back.
    RunFrames();
    asleep->SetEnabled(true);
    RunFrames();
    // The tolerance of 10 pixels allows for glyphs that land elsewhere in the rebuilt font
    // texture. The last check shows that there is room for new characters again.
    EXPECT_NEAR(Count(ReadScreen(), k_White), Count(before, k_White), 10);
    EXPECT_TRUE(asleep->Font()->GetCahracterInfo(u'龙', info));
}

TEST_F(HUDPicture, QuadsAndTextMeshesDrawInTheBandsOfTheirRoots) {
    Publish(k_QuadShaderPath, k_QuadShader);
    HUDMeshRendererCore& core = HUDMeshRendererCore::Instance();
    core.Create();
    const AssetRef<Sprite> plain = schema->DefaultSpriteAtlas->sprites()[0];
    const AssetRef<Sprite> plate = schema->DefaultSpriteAtlas->sprites()[1];
    // The material isn't there at once after Create, so frames run until it is.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(core.GetMaterialByAtlas(*plain, 2999)); }));
    const auto addQuad = [&](const AssetRef<Sprite>& sprite, Rect place, const std::string& more) {
        const auto object = ParseTemplate(Part("HUDSpriteRenderer", "Quad", place,
                                               more + R"(}, {"$type": "HUDOrderNode", "sortingOrder": 3},
                                                            {"$type": "HUDOrderRoot")"))
                                ->root()
                                ->Clone();
        // Part writes the HUDUI layer, but these objects are to be seen by the main camera.
        object->SetLayer(LayerUtil::Layer_HUDWorld);
        object->GetComponent<HUDSpriteRenderer>()->SetSprite(sprite);
        return object;
    };
    const auto dial =
        addQuad(plain, {-30, -70, 60, 60}, R"(, "m_color": "#F00", "m_sliderDir": "Radian", "m_sliderValue": 0.375)");
    addQuad(plain, {0, -30, 100, 10}, R"(, "m_color": "#0F0", "m_sliderDir": "LeftToRight", "m_sliderValue": 0.5)");
    addQuad(plate, {-150, 20, 300, 50}, R"(, "m_IsSliced": true)");
    // The layer's band starts at 40000 and the node's own order of 3 is added to it. At (10, -25)
    // the dial therefore covers the green bar, although it was created earlier.
    dial->GetComponent<HUDOrderRoot>()->SetHUDLayer(HUDRenderLayer::Damage);
    EXPECT_EQ(dial->GetComponent<MeshRenderer>()->sortingOrder, 40003);

    const auto text = ParseTemplate(Part("CustomTextMesh", "Text", {-150, -70, 100, 100},
                                         R"(, "resizeMode": "ScaleFont", "characterSize": 20, "m_text": "-120 暴击"},
                                            {"$type": "CanvasGroup")"))
                          ->root()
                          ->Clone();
    text->SetLayer(LayerUtil::Layer_HUDWorld);
    text->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    RunFrames(2);

    const Picture picture = ReadScreen();
    // The green bar is filled from 0 to 50, between the samples at 40 and 60. The sliced plate
    // starts at -150 with a border of 10, so -145 is white and -135 already blue.
    const std::tuple<int, int, Color> samples[] = {{10, -25, k_Red},  {40, -25, k_Green}, {60, -25, k_Back},
                                                   {5, -60, k_Back},  {-10, -20, k_Back}, {-145, 45, k_White},
                                                   {-135, 45, k_Blue}};
    for (const auto& [x, y, color] : samples) {
        EXPECT_THAT(ColorAt(picture, x, y), IsColor(color)) << x << ", " << y;
    }
    const Ref<TextMesh> mesh = text->GetComponent<TextMesh>();
    // ScaleFont shrinks or enlarges the characters until the line is as wide as its rectangle, 100
    // here. The alpha of the canvas group arrives in the mesh's colour.
    EXPECT_NEAR(mesh->bounds().size().x, 100, 0.01f);
    EXPECT_EQ(mesh->color().a, 0.5f);

    const Ref<CustomTextMesh> wrapper = text->GetComponent<CustomTextMesh>();
    wrapper->SetText("");
    // An empty text has no width to fit, so the character size returns to the configured 20.
    EXPECT_EQ(mesh->characterSize(), 20);
    wrapper->resizeMode = CustomTextMesh::ResizeMode::ResizeTransform;
    wrapper->SetText("Wide");
    // The bounds are taken before the turn, because a box around text turned by 40 degrees has
    // other sides. The size written back must be that of the unturned text.
    const float3 unturned = mesh->bounds().size();
    text->transform()->SetEulerAngles({0, 0, 40});
    wrapper->FlushSizeDelta();
    EXPECT_THAT(float3(RectangleTransform::Of(text->transform())->sizeDelta(), 0), IsNear(unturned, 0.01f));
    // The fixture releases only the HUD manager, so the test has to release this core itself.
    core.Release();
}

} // namespace
} // namespace orrin::test
