/*
 * Checks how images and sprite renderers get their sprites by key from the asset manager, and how
 * effect components change what is drawn. The loading tests publish a few assets, create the
 * manager, and then watch which callbacks run and which assets stay loaded. The effect tests
 * compare materials and their properties, or render to the screen and sample pixels. Effects work
 * through materials: a graphic with the default material is given the effect's, while a graphic's
 * own material is written into.
 */
#include "WidgetsTest.h"
#include "core/assets/AssetManager.h"
#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpIcon.h"
#include "engine/assets/TextAsset.h"
#include "engine/gfx/renderers/SpriteRenderer.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "support/GlTest.h"
#include "support/Publish.h"
#include "ui/effects/UIEffectLoader.h"
#include "ui/effects/UIGraphicAlphaMask.h"
#include "ui/effects/UIGraphicEffect.h"
#include "ui/effects/UIImageEffect.h"
#include "ui/images/UIImage.h"
#include "ui/images/UISpriteLoader.h"
#include "ui/text/UICustomText.h"

namespace orrin::test {
namespace {

using EffectType = UIGraphicEffect::EffectType;

// The sides differ, so a test of the native size can tell width from height.
AssetRef<Sprite> MakeSprite(std::string name) {
    AssetRef<Sprite> sprite = MakeAsset<Sprite>(MakeAsset<Texture>(8, 4));
    sprite->SetName(std::move(name));
    return sprite;
}

class Loaders : public WidgetsTest {
protected:
    static constexpr uint32_t k_GoldIcon = 7;

    void SetUp() override {
        WidgetsTest::SetUp();
        // The assets are published before the manager is created, so they are in place when it
        // starts.
        Publish({{"Note.txt", "text"}, {"Spark.template.json", "{}"}});
        PublishAsset("Wood", MakeSprite("Wood"));
        PublishAsset("Atlas/Items", MakeAsset<SpriteAtlas>(std::vector{MakeSprite("Gold")}));
        // Fills in the icon for whatever key is asked, but returns true for 7 alone, so 8 counts
        // as unknown. Icon 7 leads to the sprite Gold in the atlas Items, which the manager lists
        // as "Atlas/Items[Gold]".
        SchemaBridge_UKey<ScpIcon>::Instance().Init([](uint32_t key, ScpIcon& icon) {
            icon = {key, "Items", "Gold"};
            return key == k_GoldIcon;
        });
        assets.Create();
        image = AddGraphic<UIImage>({0, 0, 100, 100});
    }

    void TearDown() override {
        // The manager is a single shared instance, so it is released here before the next test
        // creates it again.
        assets.Release();
        WidgetsTest::TearDown();
    }

    bool PlayUntil(const std::function<bool()>& condition) {
        // The manager is updated by hand before each look at the condition, which lets loads that
        // do not block make progress.
        return RunUntil([&] {
            assets.Update();
            return condition();
        });
    }

    bool IsHeld(const std::string& key) {
        // Unused textures are unloaded first, so a key that is still in the dictionary has a
        // holder. Asking therefore changes the state: a key that nobody holds is gone afterwards.
        assets.UnloadUnusedAssets(AssetTypeMask(AssetType::UITexture), true);
        return assets.group(AssetType::UITexture).mProvider.GetAssetDic().contains(key);
    }

    AssetManager& assets = AssetManager::Instance();
    Ref<UIImage> image;
};

TEST_F(Loaders, BlockingImageIsDoneOnReturnAndHoldsOnlyWhatItShows) {
    image->autoNativeSize = true;
    image->SetSprite("Wood", Say("first"));
    // A blocking load calls back before SetSprite returns, so this callback can start the icon's
    // load, and both are finished by the next line. There the key 8 is unknown: its callback stays
    // silent and the gold sprite stays in place.
    image->SetSprite("Wood", [this] { image->SetSprite(k_GoldIcon, Say("chained")); });
    image->SetSprite(k_GoldIcon + 1, Say("unknown"));
    EXPECT_EQ(TakeHeard(), "first chained");
    EXPECT_THAT(image->sprite()->name(), testing::StartsWith("Gold"));
    EXPECT_EQ(image->rectTransform()->sizeDelta(), float2(8, 4));
    EXPECT_FALSE(IsHeld("Wood"));
    EXPECT_TRUE(IsHeld("Atlas/Items[Gold]"));

    // The key 0 clears the image: no callback runs, nothing is drawn, and the atlas sprite is let
    // go.
    image->SetSprite(0, Say("cleared"));
    RunFrames();
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_EQ(image->mesh(0).geometry.vertexCount(), 0);
    EXPECT_FALSE(IsHeld("Atlas/Items[Gold]"));
}

TEST_F(Loaders, OnlyTheLastRequestShows) {
    image->blockLoad = false;
    image->SetSprite(k_GoldIcon, Say("gold"));
    image->SetSprite("Wood", Say("wood"));
    // Waiting for the loading count to reach zero gives the overtaken gold load its chance to
    // arrive late and replace Wood, which it must not do.
    ASSERT_TRUE(PlayUntil([&] { return image->sprite() && assets.GetLoadingAssetCount(-1) == 0; }));
    EXPECT_EQ(TakeHeard(), "wood");
    EXPECT_EQ(image->sprite()->name(), "Wood");
}

TEST_F(Loaders, KeyWaitsForTheFirstEnableAndClearRestoresTheTemplate) {
    // The object is created inactive, so the key is kept for later and the sprite that was set
    // directly stays until the first enable. Clear brings that sprite back instead of leaving the
    // image empty.
    const auto late = SceneObject::Create("Late", root, false)->AddComponent<UIImage>();
    late->SetSprite(MakeSprite("Authored"));
    late->SetSprite("Wood");
    EXPECT_EQ(late->sprite()->name(), "Authored");
    late->sceneObject()->SetActive(true);
    EXPECT_EQ(late->sprite()->name(), "Wood");
    late->Clear();
    EXPECT_EQ(late->sprite()->name(), "Authored");
}

TEST_F(Loaders, KeyOfAnotherClassIsAFailedLoad) {
    // The handle keeps a text loaded under this key in the texture group, so the image's request
    // meets an object that is no sprite. That ends as a failed load: the callback still runs, and
    // the Wood shown before is gone.
    AssetHandlerPtr<TextAsset> note = assets.LoadAsset<TextAsset>("Note", AssetType::UITexture);
    image->SetSprite("Wood");
    image->SetSprite("Note", Say("failed"));
    EXPECT_FALSE(image->sprite());
    EXPECT_EQ(TakeHeard(), "failed");
    console.TakeErrors();
}

TEST_F(Loaders, DestroyedImageReleasesAndThrows) {
    image->SetSprite("Wood");
    // Taken while the component is alive, so that Clear can be called on it after its destruction
    // and the error be seen.
    UIImage& dead = *image;
    dead.DestroyImmediately();
    EXPECT_FALSE(IsHeld("Wood"));
    EXPECT_THAT([&] { dead.Clear(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("tryint")));
}

TEST_F(Loaders, ImageEffectFillsTheSecondUVSet) {
    Add<UIImageEffect>(image);
    image->SetSprite("Wood");
    RunFrames();
    EXPECT_EQ(image->mesh(0).geometry.vertex(2).uv1, float4(1, 1, 0, 0));
}

TEST_F(Loaders, SpriteLoaderFeedsItsRenderer) {
    const auto renderer = SceneObject::Create()->AddComponent<SpriteRenderer>();
    Add<UISpriteLoader>(renderer)->SetSprite(k_GoldIcon);
    EXPECT_TRUE(PlayUntil([&] { return static_cast<bool>(renderer->sprite); }));
}

TEST_F(Loaders, HiddenFormForgetsItsEffect) {
    const auto loader = ParseTemplate(R"({"components": [{"$type": "UIEffectLoader", "m_AASKey": "Spark"}]})")
                            ->root()
                            ->Clone(root)
                            ->GetComponent<UIEffectLoader>();
    // The loaded effect becomes the loader's one child, so the child count tells whether it is
    // there.
    const auto hasEffect = [&] { return loader->transform()->childCount() == 1; };
    // Goes through what happens when a form is shown again, then gives the loader one frame and
    // one update of the manager.
    const auto reshow = [&] {
        loader->SetEnabled(false);
        loader->SetEnabled(true);
        loader->OnUIShow();
        RunFrames();
        assets.Update();
    };
    ASSERT_TRUE(PlayUntil(hasEffect));
    reshow();
    EXPECT_TRUE(hasEffect());
    // After a hide, showing the form again does not bring the effect back. Clear with true makes
    // the loader fetch it anew.
    loader->OnUIHide();
    reshow();
    EXPECT_EQ(loader->transform()->childCount(), 0);
    loader->Clear(true);
    EXPECT_TRUE(PlayUntil(hasEffect));
}

using GraphicEffect = WidgetsTest;

TEST_F(GraphicEffect, SwapsDefaultMaterialsAndWritesIntoOthers) {
    const auto plain = AddGraphic({});
    const auto custom = AddGraphic({});
    const auto own = MakeAsset<Material>(Shader::Find("CustomUI/Default"));
    custom->SetMaterial(own);
    const auto effect = Add<UIGraphicEffect>(root);
    OrrinExtUtil::ExtSetGray(root, true);
    // While the effect is gray the light value is merely remembered: the custom material keeps 1.
    // The 0.5 reaches the materials once the type becomes Light.
    effect->SetLightValue(0.5f);
    EXPECT_EQ(plain->material(), effect->material());
    EXPECT_TRUE(own->IsKeywordEnabled("UI_GRAY"));
    EXPECT_EQ(own->GetFloat("_LightV"), 1);
    effect->SetEffectType(EffectType::Light);
    EXPECT_EQ(plain->material()->GetFloat("_LightV"), 0.5f);

    // Kept to see that the effect destroys the material it made. Its graphics then return to the
    // default material, and the custom one loses the keywords it was given.
    const AssetRef<Material> made = effect->material();
    effect->DestroyImmediately();
    EXPECT_FALSE(made);
    EXPECT_EQ(plain->material(), plain->defaultMaterial());
    EXPECT_TRUE(own->keywords().empty() && plain->material()->keywords().empty());
}

TEST_F(GraphicEffect, MaskDescribesItsRectangle) {
    const auto mask = Add<UIGraphicAlphaMask>(RectangleTransform::Create("Mask", root));
    mask->rectTransform()->SetSizeDelta({200, 100});
    mask->rectTransform()->SetAnchoredPosition({50, 20});
    const auto image = AddGraphic({}, mask->transform());
    Add<UIGraphicEffect>(image);
    RunFrames();
    mask->SetRadiusRange(8);
    mask->SetCenterOffset({10, 0});
    // The vector holds the centre and half the size: the position (50, 20) plus the offset (10, 0)
    // gives (60, 20), and half of 200 by 100 is (100, 50).
    EXPECT_EQ(image->material()->GetVector("_AlphaMaskV"), float4(60, 20, 100, 50));
    EXPECT_EQ(image->material()->GetVector("_AlphaMaskRangeValue"), float4(8, 10, 1, 0));
    // Nothing else here asks for a special material, so without the mask the image returns to the
    // default one.
    mask->SetEnabled(false);
    EXPECT_EQ(image->material(), image->defaultMaterial());
    mask->SetEnabled(true);
    EXPECT_TRUE(image->material()->IsKeywordEnabled("ALPHA_MASK"));
}

class LooksPicture : public WithGl<WidgetsTest> {
protected:
    static constexpr Color32 k_Backdrop{0, 0, 255};

    void SetUp() override {
        WidgetsTest::SetUp();
        Screen::SetResolution(600, 100, false);
        // The blue ground fills the screen behind the cells, so a pixel that nothing covers cannot
        // be mistaken for the red shapes.
        AddGraphic({0, 0, 600, 100})->SetColor(ToColor(k_Backdrop));
    }

    static Rect Cell(int index) { return {100.0f * index, 0, 100, 100}; }
};

TEST_F(LooksPicture, ImagesAndTextsTakeEachLook) {
    // A cell has a red image in its lower half and red letters in its upper half. The first four
    // cells cast their index to an effect type, so the colours expected below have to follow the
    // order of the enumeration's values. The last two carry a mask, inverted in the sixth.
    for (int i = 0; i < 6; ++i) {
        const auto cell = AddBox(root, Cell(i));
        AddGraphic({0, 0, 100, 50}, cell)->SetColor({1, 0, 0});
        const auto label = AddGraphic<UICustomText>({0, 50, 100, 50}, cell);
        label->SetColor({1, 0, 0});
        label->SetText("HH");
        if (i >= 4) {
            const auto mask = Add<UIGraphicAlphaMask>(cell);
            mask->SetRadiusRange(50);
            mask->SetIsInverse(i == 5);
        }
        Add<UIGraphicEffect>(cell)->SetEffectType(i < 4 ? static_cast<EffectType>(i) : EffectType::None);
    }
    RunFrames(2);
    const Picture picture = ReadScreen();
    const Color32 looks[] = {{255, 0, 0}, {127, 127, 127}, {137, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(picture(100 * i + 50, 25), IsColor(looks[i]));
        // Scans a row through the letters. Some pixels must have the look and others the backdrop,
        // which shows that the effect recolours the glyphs and not their whole rectangles.
        std::vector<Color32> throughLabel;
        for (int x = 0; x < 40; ++x) {
            throughLabel.push_back(picture(100 * i + x, 75));
        }
        EXPECT_THAT(throughLabel, testing::Contains(IsColor(looks[i])));
        EXPECT_THAT(throughLabel, testing::Contains(IsColor(k_Backdrop)));
    }
    // This point is 25 from the centre of its cell, within the mask's range of 50. The next one,
    // near the corner, is about 66 away and cut off. The inverted mask swaps the two results.
    EXPECT_THAT(picture(450, 25), IsColor(looks[0]));
    EXPECT_THAT(picture(403, 3), IsColor(k_Backdrop));
    EXPECT_THAT(picture(550, 25), IsColor(k_Backdrop));
    EXPECT_THAT(picture(503, 3), IsColor(looks[0]));
}

TEST_F(LooksPicture, ColoursAreAdjustedAndOutlined) {
    constexpr int k_Side = 50;
    std::vector<Color> disc;
    // An opaque disc of radius 20 on a transparent ground. The cells are twice as large as the
    // texture, so on the screen the disc reaches 40 pixels from the centre.
    for (int i = 0; i < k_Side * k_Side; ++i) {
        disc.push_back({0.8f, 0.4f, 0.2f, Distance(float2(i % k_Side, i / k_Side), float2(24.5f)) < 20 ? 1.0f : 0});
    }
    const auto texture = MakeAsset<Texture>(k_Side, k_Side);
    texture->SetPixels(disc);
    texture->Apply();
    // The factors act as brightness, saturation and contrast. Half the brightness turns 204 into
    // 102. No saturation leaves the luminance, 0.2125 * 204 + 0.7154 * 102 + 0.0721 * 51 = 120.
    // Half the contrast goes halfway to 127.5, so 204 becomes 166 and 51 becomes 89.
    const struct {
        float3 adjustment;
        Color32 expected;
    } cases[] = {{{1, 1, 1}, {204, 102, 51}},
                 {{0.5f, 1, 1}, {102, 51, 26}},
                 {{1, 0, 1}, {120, 120, 120}},
                 {{1, 1, 0.5f}, {166, 115, 89}},
                 {{1, 1, 1}, {204, 102, 51}}};
    for (int i = 0; i < 5; ++i) {
        const auto image = AddGraphic<UIImage>(Cell(i));
        image->SetSprite(MakeAsset<Sprite>(texture));
        // The second call has to change the material that this one set up and not replace it. It
        // also turns the outline off again in the first four cells.
        image->SetUISelectEffects(true, 0, 0, 0);
        const AssetRef<Material> first = image->material();
        image->SetUISelectEffects(i == 4, cases[i].adjustment.x, cases[i].adjustment.y, cases[i].adjustment.z);
        EXPECT_EQ(image->material(), first);
    }
    RunFrames();
    const Picture picture = ReadScreen();
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT(picture(100 * i + 50, 50), IsColor(cases[i].expected));
    }
    // At 38 from the centre this is just inside the disc, and without an outline it has the plain
    // colour. The same spot in the last cell has the outline's colour, and at 45 from the centre
    // the backdrop shows again.
    EXPECT_THAT(picture(12, 50), IsColor(cases[0].expected));
    EXPECT_THAT(picture(412, 50), IsColor(Color{1, 0.85f, 0.3f}));
    EXPECT_THAT(picture(405, 50), IsColor(k_Backdrop));
}

} // namespace
} // namespace orrin::test
