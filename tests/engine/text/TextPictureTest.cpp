/*
 * Draws scenes built from JSON templates, reads the screen back and checks its pixels. The panel
 * test shows one crowded canvas at two resolutions and samples points whose colour follows from
 * the layout, going from canvas units to pixels through the canvas scale. The other test draws a
 * text mesh in the world and counts the pixels of each glyph's colour. The colour constants must
 * agree with the colours in the templates.
 */
#include "engine/base/app/Application.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScrollRectangle.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/TextMesh.h"
#include "engine/text/font/Font.h"
#include "support/Gestures.h"
#include "support/GlTest.h"

namespace orrin::test {
namespace {

constexpr Color32 k_Rim{230, 180, 60};
constexpr Color32 k_Face{30, 40, 70};
constexpr Color32 k_Red{255, 0, 0};
constexpr Color32 k_Green{0, 255, 0};
constexpr Color32 k_RowColor{0x40, 0x60, 0x90};

/// A rim of 8 pixels with rounded corners, inside a border of 24.
AssetRef<Sprite> MakeFrame() {
    constexpr int k_Side = 64;
    constexpr float k_Border = 24;
    const auto texture = MakeAsset<Texture>(k_Side, k_Side);
    for (int i = 0; i < k_Side * k_Side; ++i) {
        const int2 pixel(i % k_Side, i / k_Side);
        // How far the pixel's centre lies outside the inner square, which is the 16 pixels that
        // two borders of 24 leave of 64.
        const float2 beyond = glm::abs(float2(pixel) + 0.5f - k_Side / 2.0f) - (k_Side / 2.0f - k_Border);
        // Falls from 24 in the inner square to 0 at the edge, following a circle round the
        // corners. A pixel in the middle of an edge has 0.5 and is half transparent; the one in a
        // corner has about -9 and is clear.
        const float depth = k_Border - Length(Max(beyond, float2(0)));
        texture->SetPixel(pixel.x, pixel.y, ToColor(depth < 8 ? k_Rim : k_Face) * Color{1, 1, 1, Clamp01(depth)});
    }
    texture->Apply();
    // The slice border equals the drawn one, so stretching the sprite leaves the rounded corners
    // as they are.
    return MakeAsset<Sprite>(texture, std::nullopt, float4(k_Border));
}

// Positions are in canvas units from the middle of the canvas, and the points sampled in the test
// are worked out from them. Moving or resizing a part here means moving its points there.
constexpr const char* k_Panel = R"({
  "components": [{"$type": "Canvas"}, {"$type": "CanvasScaler"}, {"$type": "CanvasRaycaster"}, {"$type": "EventSystem"}],
  "children": [
    {"transform": {"sizeDelta": [1800, 960]},
     "components": [{"$type": "Image", "sprite": "Frame", "imageType": "Sliced"}]},
    {"transform": {"anchoredPosition": [-700, 300], "sizeDelta": [240, 240]},
     "components": [{"$type": "Image", "color": "#00FF00", "imageType": "Filled", "fillOrigin": 2, "fillAmount": 0.7}]},
    {"transform": {"anchoredPosition": [-130, 300], "sizeDelta": [800, 240]},
     "components": [{"$type": "DistanceFieldText", "text": "城 Siege", "fontSize": 200, "alignment": "MiddleLeft",
       "material": {"$type": "Material", "shader": "Text/DistanceField",
                    "properties": {"_OutlineWidth": 0.3, "_OutlineColor": "#0080FF"}}}]},
    {"transform": {"anchoredPosition": [-270, -90], "sizeDelta": [1100, 480]},
     "components": [{"$type": "BasicText", "fontSize": 40, "text":
       "The <color=red><size=64><b>northern</b></size></color> gate has <i>fallen</i>; every well-armed troop must return at once. 😀 <broken\n北方的城门已经失守，所有部队必须<color=#FFD040>立即返回</color>主城，「保卫」我们的家园。\n北の門が<color=cyan>陥落</color>しました。すべての部隊は、<size=28>ただちに</size>城へ戻ってください。\n북쪽 성문이 <color=lime>함락</color>되었습니다. 모든 부대는 즉시 본성으로 돌아와 방어하십시오."}]},
    {"transform": {"anchoredPosition": [-470, -390], "sizeDelta": [700, 70]},
     "components": [{"$type": "Image", "color": "#000000"}, {"$type": "RectangleMask"},
                    {"$type": "InputField", "textComponent": "Entry/Text"}], "name": "Entry",
     "children": [{"name": "Text", "transform": {"sizeDelta": [680, 70]},
       "components": [{"$type": "DistanceFieldText", "alignment": "MiddleLeft"}]}]},
    {"name": "List", "transform": {"anchoredPosition": [580, 0], "sizeDelta": [480, 700]},
     "components": [{"$type": "RectangleMask"}, {"$type": "ScrollRectangle", "content": "List/Rows", "horizontal": false}],
     "children": [{"name": "Rows", "transform": {"sizeDelta": [480, 1200]},
       "components": [{"$type": "VerticalGroup", "spacing": 20}]}]}]})";

constexpr const char* k_Row = R"({"transform": {"sizeDelta": [480, 100]},
  "components": [{"$type": "Image", "color": "#406090"}],
  "children": [{"transform": {"sizeDelta": [420, 100]}, "components": [{"$type": "DistanceFieldText", "fontSize": 44,
    "text": "第三军团 Heavy cavalry", "alignment": "MiddleLeft", "wordWrap": false, "overflow": "Ellipsis"}]}]})";

int CountPixels(const Picture& picture, Color32 color) {
    // Only exact matches count, so pixels blended at the edges of glyphs are left out.
    return static_cast<int>(std::ranges::count(picture.pixels(), color));
}

class PanelPictureTest : public GlTest, public testing::WithParamInterface<int2> {};

TEST_P(PanelPictureTest, ShowsFrameFillTextAndAMaskedList) {
    Screen::SetResolution(GetParam().x, GetParam().y, false);
    ParseTemplate(R"({"components": [{"$type": "Camera"}]})")->root()->Clone();
    const Ref<SceneObject> panel = ParseTemplate(k_Panel, [](const auto&) { return MakeFrame(); })->root()->Clone();
    const auto list = panel->GetComponentBelow<ScrollRectangle>();
    for (int i = 0; i < 10; ++i) {
        ParseTemplate(k_Row)->root()->Clone(list->content);
    }
    // This stops 50 units from an end: a tenth of the 500 by which the rows' 1200 exceed the
    // list's 700. A row then crosses the list's upper edge, so just above that edge the mask alone
    // hides it.
    list->SetVerticalNormalizedPosition(0.9f);
    RunFrames();
    const float scale = panel->GetComponent<Canvas>()->scaleFactor();
    const auto onScreen = [&](float x, float y) { return float2(GetParam()) / 2.0f + float2(x, y) * scale; };
    Tap(onScreen(-470, -390));
    TypeText("Hold the line 守住");
    PressKey(Key::Left, true);

    const Picture picture = ReadScreen();
    const auto at = [&](float x, float y) { return picture(ToInt(onScreen(x, y).x), ToInt(onScreen(x, y).y)); };
    // The frame is 960 high, so its edge is at 480: 476 lies in the rim of 8, and 466 is past it.
    EXPECT_THAT(at(0, 476), IsColor(k_Rim));
    EXPECT_THAT(at(0, 466), IsColor(k_Face));
    // These two points lie 50 to the right and left of the fill's middle; at 0.7 only the right
    // one is covered.
    EXPECT_THAT(at(-650, 350), IsColor(k_Green));
    EXPECT_THAT(at(-750, 350), IsColor(k_Face));
    // At x 350 the row shows without its text, whose box starts at 370. The list ends at y 350,
    // between the two points.
    EXPECT_THAT(at(350, 345), IsColor(k_RowColor));
    EXPECT_THAT(at(350, 355), IsColor(k_Face));
    // The strokes of the red word are solid, and cover a small part of its box.
    const float redArea = static_cast<float>(CountPixels(picture, k_Red)) / (scale * scale);
    // The area was divided by the scale squared, which turns pixels into canvas units, so one
    // range fits both screens.
    EXPECT_THAT(redArea, testing::AllOf(testing::Gt(2500), testing::Lt(7000)));
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelPictureTest, testing::Values(int2(1280, 720), int2(1080, 2280)));

using TextMeshPictureTest = GlTest;

TEST_F(TextMeshPictureTest, DrawsGlyphsOfSeveralPagesInsideItsBounds) {
    Screen::SetResolution(256, 256, false);
    const Ref<SceneObject> scene = ParseTemplate(R"({"children": [
      {"transform": {"position": [0, 0, -5]},
       "components": [{"$type": "Camera", "orthographic": true, "orthographicSize": 6}]},
      {"components": [{"$type": "TextMesh", "anchor": 4, "alignment": 1, "color": "#00FF00",
                       "font": {"$type": "Font", "pageSize": 96}}]}]})")
                                       ->root()
                                       ->Clone();
    const auto label = scene->GetComponentBelow<TextMesh>();
    EXPECT_EQ(label->bounds(), Bounds{});
    label->SetText("国<color=red>國</color>");
    EXPECT_THAT(label->bounds().center, IsNear(float3(0)));
    EXPECT_FLOAT_EQ(label->bounds().size().x, 9.6f);
    // A page of 96 has room for just one of these glyphs, so the two are drawn from different
    // textures.
    EXPECT_EQ(label->font()->pageCount(), 2);

    RunFrames();
    // Each colour belongs to one glyph and so to one page; a page that is not drawn would leave
    // its count too low.
    EXPECT_GT(CountPixels(ReadScreen(), k_Green), 1500);
    EXPECT_GT(CountPixels(ReadScreen(), k_Red), 1500);
}

} // namespace
} // namespace orrin::test
