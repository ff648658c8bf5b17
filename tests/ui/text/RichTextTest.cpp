/*
 * Checks how a rich text label turns its link and picture tags into markup it can lay out, and
 * then how links answer taps and pictures are drawn. The tests that touch the screen set a text,
 * run frames so that a layout exists, and look up a visible character to tap or to sample. The
 * label's link callback adds to a list that the tests empty between steps. The last test renders
 * for real and reads pixels back, while the others compare strings, counts and taps.
 */
#include <fmt/format.h>

#include "engine/canvas/graphics/RectangleMask.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "support/Gestures.h"
#include "support/GlTest.h"
#include "ui/text/TextFixture.h"
#include "ui/text/TypeWriter.h"
#include "ui/text/UIAdvanceText.h"
#include "ui/text/UIAdvanceTextGraphic.h"
#include "ui/text/UICustomText.h"
#include "ui/text/UIDynamicTextEllipsis.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

constexpr Color32 k_CoinTop{255, 200, 0};
constexpr Color32 k_CoinBottom{0, 120, 255};

/// The atlas "icons", with a "coin" of 32 by 32 pixels in two colours.
AssetRef<TextGraphicSpriteAtlas> MakeIcons() {
    constexpr int k_Side = 32;
    const auto texture = MakeAsset<Texture>(k_Side, k_Side);
    // Rows count from the bottom, so rows 0 to 15 take the bottom colour and rows 16 to 31 the top
    // one; a picture drawn upside down would swap them.
    for (int i = 0; i < k_Side * k_Side; ++i) {
        texture->SetPixel(i % k_Side, i / k_Side, ToColor(i / k_Side < k_Side / 2 ? k_CoinBottom : k_CoinTop));
    }
    texture->Apply();
    const auto coin = MakeAsset<Sprite>(texture);
    coin->SetName("coin");
    const auto icons = MakeAsset<TextGraphicSpriteAtlas>();
    icons->atlasList = {MakeAsset<SpriteAtlas>(std::vector{coin})};
    icons->atlasList[0]->SetName("icons");
    return icons;
}

class RichText : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        text = AddLabel<UIAdvanceText>({20, 20, 760, 160});
        text->textGraphicSpriteAtlas = MakeIcons();
        text->HrefClick.Add([this](const std::string& href) { tapped.push_back(href); });
    }

    /// The middle of a visible character, on the screen.
    float2 PlaceOf(int index) const {
        // The index counts what is left once the markup is taken out, with a line break and a
        // picture taking one index apiece. In the first text of the link test, a and b are 0 and
        // 1, the break is 2, the coin 3, and c and d are 4 and 5.
        const TextCharacter& character = At(text->layout().visibleCharacters(), index);
        return float2(text->transform()->position()) + character.pen + character.quad.center();
    }

    // Runs frames first so that the mesh follows the latest text, then counts four vertices to a
    // picture.
    int DrawnPictureCount() const {
        RunFrames(2);
        return text->GetComponentBelow<UIAdvanceTextGraphic>()->mesh(0).geometry.vertexCount() / 4;
    }

    Ref<UIAdvanceText> text;
    std::vector<std::string> tapped;
};

// The cases share one label and their order matters, because a size given in a tag stays with the
// sprite: the sixth case sets the coin to 48, so the seventh, which names no size, gets 48 where
// the fifth got 32. Spaces that are not part of an understood tag become no-break spaces.
TEST_F(RichText, RewritesWellFormedTagsOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"<link color=#FF0000 href=shop_1>Shop</link> now", "<color=#FF0000>Shop</color>\u00A0now"},
        {"<link color=red href=a b>x</link>", "<link\u00A0color=red\u00A0href=a\u00A0b>x</link>"},
        {"<link color=red href=a>x\n</link>", "<link\u00A0color=red\u00A0href=a>x\n</link>"},
        {"<#icons><#icons#coin=big><#other#coin><#", "<#icons><#icons#coin=big><#other#coin><#"},
        {"<#icons#nothere><#icons#coin>", "<#icons#nothere><quad size=32/>"},
        {"<link color=red href=a><#icons#coin=48=x></link>", "<color=red><quad size=48/></color>"},
        {"<#icons#coin>", "<quad size=48/>"},
    };
    for (const auto& [input, output] : cases) {
        text->SetText(input);
        EXPECT_EQ(text->text(), output);
        EXPECT_EQ(text->OrginalInputText(), input);
    }
    // The list holds a single error: the unknown sprite is reported, while malformed tags and the
    // unknown atlas name pass in silence.
    EXPECT_THAT(console.TakeErrors(), ElementsAre(testing::HasSubstr("AdvanceText 图片:nothere不在icons图集里")));
    text->textGraphicSpriteAtlas = nullptr;
    text->SetText("<#icons#coin>");
    EXPECT_EQ(text->text(), "<#icons#coin>");
}

TEST_F(RichText, APlaceholderIsAsWideAsThePictureOnItWhenALaterTagResizesTheSprite) {
    text->SetText("<#icons#coin>a<#icons#coin=48>b<#icons#coin>");
    const std::u16string shown = Text::ToUtf16(text->text());
    EXPECT_EQ(text->text(), "<quad size=32/>a<quad size=48/>b<quad size=48/>");
    std::vector<int> sides;
    for (const InlineSpriteData& picture : text->GetComponentBelow<UIAdvanceTextGraphic>()->Sprites()) {
        if (picture.isActive) {
            sides.push_back(picture.Size());
            // The index counts UTF-16 units and points at the start of the picture's own tag in
            // the rewritten text, hence the search in the UTF-16 copy.
            EXPECT_THAT(Text::ToUtf8(shown.substr(picture.index)),
                        testing::StartsWith(fmt::format("<quad size={}/>", picture.Size())));
        }
    }
    EXPECT_THAT(sides, ElementsAre(32, 48, 48));
}

TEST_F(RichText, LinksAreTappedWhereTheyShowAndForgottenWithTheirText) {
    text->SetText(
        "<b>ab</b>\n<#icons#coin><link color=red href=one>cd</link>efg<link color=red href=two>h\u3000i</link>");
    RunFrames();
    // These are a, the coin, d, f and i, of which d and i lie inside links.
    for (const int index : {0, 3, 5, 7, 11}) {
        Tap(PlaceOf(index));
    }
    EXPECT_THAT(std::exchange(tapped, {}), ElementsAre("one", "two"));

    const float2 oldLink = PlaceOf(11);
    text->SetText("abc<link color=red href=wraps>" + std::string(30, 'W') + "</link>");
    RunFrames();
    // Index 1 is plain text in front of the link, 4 is its second letter and 32 its last, on a
    // later line. Both ends must answer with the same link.
    for (const float2 point : {PlaceOf(1), PlaceOf(4), PlaceOf(32)}) {
        Tap(point);
    }
    EXPECT_THAT(std::exchange(tapped, {}), ElementsAre("wraps", "wraps"));
    text->SetText("plain");
    Tap(oldLink);
    EXPECT_THAT(tapped, ElementsAre());
}

TEST_F(RichText, APictureThatIsCutOffIsNotDrawn) {
    text->SetText("<#icons#coin><#icons#coin>");
    EXPECT_EQ(DrawnPictureCount(), 2);
    // The second coin stands on the seventh line. At 32 units a line that needs 224, more than the
    // label's height of 160.
    text->SetText("<#icons#coin>\n\n\n\n\n\n<#icons#coin>");
    EXPECT_EQ(DrawnPictureCount(), 1);
    text->SetText("none");
    EXPECT_EQ(DrawnPictureCount(), 0);
}

TEST_F(RichText, TheEllipsisKeepsWholeColourRunsAtTheirPlaces) {
    UIDynamicTextEllipsis ellipsis;
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a</color>\nfits", "<color=red>a</color>\nfits"},
        {"<color=red>r</color> r <color=blue>r</color>\nb\nc", "<color=red>r</color> r <color=blue>r</color>\nb..."},
    };
    for (const auto& [input, output] : cases) {
        EXPECT_EQ(ellipsis.UpdateTextWithEllipsis(*text, input, 2), output);
    }
    // A box of this width holds one character in a line.
    const float2 narrow(1, 10);
    // Three lines hold abc. The last character makes room for the dots, and the run that was cut
    // loses its colour tags.
    EXPECT_EQ(ellipsis.UpdateTextWithEllipsis(*text, "<color=red>abcd</color>", 3, narrow), "ab...");
    // The emoji takes two UTF-16 units but has to leave as one character.
    EXPECT_EQ(ellipsis.UpdateTextWithEllipsis(*text, "a😀b", 2, narrow), "a...");
    EXPECT_THROW(ellipsis.UpdateTextWithEllipsis(*text, "a", 0), ArgumentOutOfRangeError);
}

using TextPicture = WithGl<RichText>;

TEST_F(TextPicture, MarqueeTypewriterAndInlinePictures) {
    const Ref<Image> strip = AddBox(root, {20, 320, 500, 50})->sceneObject()->AddComponent<Image>();
    strip->SetColor({0.1f, 0.15f, 0.3f, 1});
    Add<RectangleMask>(strip);
    const Ref<UICustomText> marquee = Add<UICustomText>(AddBox(strip->transform(), {0, 0, 500, 50}));
    marquee->m_AutoScroll = true;
    marquee->m_ScrollSpeed = 30;
    marquee->SetText("The northern gate has fallen! 北门失守");
    Add<TypeWriter>(AddLabel<UICustomText>({20, 230, 760, 50}))
        ->StartTypeWriter("Commander, the scouts have returned.", nullptr, 0);
    text->SetText(
        "<b>Reward</b>\n<#icons#coin> 20 in the <link color=#FF6060 href=shop>Shop</link>, 或者<#icons#coin>!");
    // Eighteen frames of 0.125 seconds make 2.25 seconds: enough for the marquee to bring in its
    // next run, too few for the typewriter to finish.
    RunFrames(18);

    const Picture picture = ReadScreen();
    // Index 7 is the first coin, after the six letters of Reward and the line break. The coin
    // reaches 16 pixels up and down from its middle, so 3 up shows the top colour and 13 down the
    // bottom one.
    const int2 coin(PlaceOf(7));
    EXPECT_THAT(picture(coin.x, coin.y + 3), IsColor(k_CoinTop));
    EXPECT_THAT(picture(coin.x, coin.y - 13), IsColor(k_CoinBottom));
    // Red above 200 tells the light letters from the dark strip, whose red of 0.1 comes to about
    // 26.
    const auto hasInk = [&](int left, int right, int y) {
        for (int x = left; x < right; ++x) {
            if (picture(x, y).r > 200) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasInk(420, 520, 345)) << "the marquee's next run";
    EXPECT_FALSE(hasInk(520, 800, 345)) << "beyond the mask";
    EXPECT_TRUE(hasInk(20, 200, 257)) << "typed";
    EXPECT_FALSE(hasInk(400, 800, 257)) << "still to be typed";
}

} // namespace
} // namespace orrin::test
