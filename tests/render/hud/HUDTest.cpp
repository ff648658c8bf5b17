/*
 * Checks the HUD without looking at pixels: the packed values in the render commands, the instance
 * counts of the HUD draws, and the positions and clicks of labels. DrawFrame runs a frame and
 * reads the recording device's log, so one number stands for one draw and shows how labels were
 * batched. Param unpacks a pair of values from a component's commands. Many tests change or
 * destroy labels, targets or the manager between frames, to pin down which state must survive and
 * which must go.
 */
#include <bit>

#include "HUDFixture.h"
#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpIcon.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "render/hud/HUDCanvasPreview.h"
#include "render/hud/assets/HUDSpriteAtlas.h"
#include "render/hud/components/HUDClickComponent.h"
#include "support/Gestures.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Centred on the label's origin, so the sprite reaches 20 units to either side and 10 up and down.
constexpr Rect k_Box{-20, -10, 40, 20};

float2 Param(const HUDRenderComponent& component, int index, size_t command = 0) {
    // Views the command as 53 floats, each of which holds two halves. The bit_cast compiles only
    // while the command is exactly that size, so a change to its layout shows up here; the indices
    // used in the tests are tied to that layout too.
    const auto words = std::bit_cast<std::array<float, 53>>(At(component.renderCommands(), command));
    return HUDRenderCommand::FloatToFloat2(words[index]);
}

/// The number of instances in each HUD draw of the next frame.
std::vector<uint32_t> DrawFrame() {
    RecordingDevice& device = RecordingDevice::Current();
    device.isLogging = true;
    device.log.clear();
    RunFrames();
    std::vector<uint32_t> counts;
    for (const RecordingDevice::LoggedDraw& draw : device.log) {
        // The frame may hold other draws, so only those of the HUD shader are counted.
        if (draw.program.starts_with("HUD/Batch")) {
            counts.push_back(draw.instanceCount);
        }
    }
    return counts;
}

TEST(HUDRenderCommand, PacksHalvesWithTiesAwayFromZeroAndSaturates) {
    // The value 2049 lies halfway between the halves 2048 (0x6800) and 2050 (0x6801) and goes to
    // the larger one, where rounding to even would choose the smaller. 65519 still becomes the
    // largest finite half, while 65520 and more become infinity.
    const std::pair<float, uint32_t> cases[] = {
        {0, 0},          {-2, 0xC000},    {2049, 0x6801},   {0x1p-24f, 1},         {65519, 0x7BFF},
        {65520, 0x7C00}, {70000, 0x7C00}, {131072, 0x7C00}, {-k_Infinity, 0xFC00}, {std::nanf(""), 0x7E00}};
    for (const auto& [value, half] : cases) {
        // The first value takes the upper 16 bits and the 1 the lower, as 0x3C00. Bits are
        // compared rather than floats, since a NaN never equals itself.
        EXPECT_EQ(std::bit_cast<uint32_t>(HUDRenderCommand::Float2ToFloat(value, 1)), half << 16 | 0x3C00) << value;
    }
    EXPECT_EQ(HUDRenderUtil::ToTowFloat(HUDRenderUtil::ToOneFloat(0x1p-24f, -3.5f)), float2(0x1p-24f, -3.5f));
}

TEST_F(HUDTest, SlicesKeepTheirBordersAndFillsNameWhatIsShown) {
    const auto sprite = PartOf(AddLabel({SpritePart("S", {0, 0, 200, 100}, R"(, "m_SliceType": "Both")")}), "S");
    SchemaBridge_UKey<ScpIcon>::Instance().Init([](uint32_t key, ScpIcon& icon) {
        icon.Icon = "Atlas/A[Plate]";
        return key == 7;
    });
    sprite->SetSprite(7U);
    // Key 8 isn't found, and the sprite of key 7 stays, as the borders checked below show.
    sprite->SetSprite(8U);
    sprite->SetSliderValue(0.25f);
    sprite->SetRadialSliderStartPos(HUDSpriteRadialSliderStartPos::Right);
    RunFrames();
    // The sprite is 200 by 100 around its centre, so the inner part ends 10 short of 100 and 50,
    // at 90 and 40.
    EXPECT_EQ(Param(*sprite, 12), float2(-90, -40));
    EXPECT_EQ(Param(*sprite, 13), float2(90, 40));
    EXPECT_EQ(float4(Param(*sprite, 30), Param(*sprite, 31)), float4(50, -50, 50, 100));

    sprite->rectTransform->SetSizeDelta(float2(30));
    RunFrames();
    // At 30 units the rectangle is smaller than the 50 pixel sprite, and the borders shrink with
    // it: 10 * 30 / 50 = 6, and -15 + 6 = -9.
    EXPECT_EQ(Param(*sprite, 12), float2(-9));

    sprite->SetSprite("Unknown");
    RunFrames();
    EXPECT_THAT(sprite->renderCommands(), IsEmpty());

    HUDSpriteRenderComponent& dead = *sprite;
    dead.DestroyImmediately();
    EXPECT_THROW(dead.SetSprite("Plain"), InvalidOperationError);
}

TEST_F(HUDTest, TextShrinksToItsRectangleAndPassesOverWhatTheFontLacks) {
    const auto text = PartOf<HUDTextRenderComponent>(AddLabel({TextPart("T", k_Box)}), "T");
    // Measures from the left edge of the box to the right end of the text. The lower corner is
    // asked for but not used.
    const auto widthOf = [&](std::string_view line) {
        float2 min{};
        float2 max{};
        text->SetText(line);
        text->GetLocalRenderRect(min, max);
        return max.x - k_Box.x;
    };
    EXPECT_NEAR(widthOf("0123456789"), k_Box.width, 0.01f);
    // A command holds nine glyphs, so the tenth digit needs a second command, in which the later
    // slots stay zero.
    EXPECT_EQ(text->renderCommands().size(), 2);
    EXPECT_EQ(Param(*text, 4, 1), float2(0));

    text->SetWarpMode(HUDTextWarpMode::Overflow);
    EXPECT_GT(widthOf("0123456789"), 3 * k_Box.width);
    // Tab, line break and a character missing from the font add no width.
    EXPECT_EQ(widthOf("a\t\n\uFFF0b"), widthOf("ab"));
}

TEST_F(HUDTest, NeighboursOfOneGroupShareADrawAndTheUnseenAreLeftOut) {
    const std::vector parts{SpritePart("S", k_Box)};
    const char* otherAtlas = R"(, "m_CustomAtlas": true, "m_SpriteAtlas": "B")";
    AddLabel(parts, {}, R"(, "m_SortingLayerName": "")");
    AddLabel(parts);
    AddLabel(parts, {170, 0, 0});
    AddLabel(parts, {200, 0, 0});
    const Ref<HUDCanvas> other = AddLabel(parts, {}, otherAtlas);
    const Ref<HUDCanvas> top = AddLabel(parts);
    // Six labels give four instances; the one at 200 spans 180 to 220 and lies past the screen's
    // edge at 160. Labels on atlas "A" are drawn together before the one on "B", although `top`
    // was added after it.
    EXPECT_THAT(DrawFrame(), ElementsAre(3, 1));
    top->SetSortingLayer("Top");
    // In the later sorting layer `top` now follows the label on "B", so it can no longer share a
    // draw with the others on "A".
    EXPECT_THAT(DrawFrame(), ElementsAre(2, 1, 1));

    const AssetRef<Material> material = other->material();
    // Without its own atlas the label falls back to the shared one. Nothing then stands between
    // the labels, so all four go into one draw, even across sorting layers. The material for "B"
    // is destroyed once its last label is gone, despite the reference held here.
    other->SetAtlasAsset(nullptr);
    other->RefreshAssetAndChildren();
    other->RefreshRenderInfo();
    EXPECT_THAT(DrawFrame(), ElementsAre(4));
    EXPECT_FALSE(material);

    camera->cullingMask = ~LayerUtil::LayerMask_HUDWorld;
    EXPECT_THAT(DrawFrame(), IsEmpty());
}

TEST_F(HUDTest, ManyCommandsDrawInChunks) {
    const auto text = PartOf<HUDTextRenderComponent>(AddLabel({TextPart("T", k_Box)}), "T");
    // At nine characters a command this makes 2500 commands, and a draw takes at most 1023 of
    // them: 1023 + 1023 + 454.
    text->SetText(std::string(2500 * 9, 'x'));
    EXPECT_THAT(DrawFrame(), ElementsAre(1023, 1023, 454));
}

TEST_F(HUDTest, UnlistedLayersAndAtlasesSortBelowTheListed) {
    const auto idOf = [&](const std::string& layer, const AssetRef<SpriteAtlas>& atlas) {
        int32_t id = 0;
        schema->GetSortingLayerId(layer, atlas, id);
        return id;
    };
    // The id is the layer's position times 100 plus the atlas's position: 1 * 100 + 1. Unlisted
    // layers count down from -1 in the order they are first met, so "New" with the first atlas
    // gives -100. An unlisted atlas subtracts 1 more, as in -200 - 1 for "Newer".
    EXPECT_EQ(idOf("Top", schema->TotalAtlas[1].Atlas), 101);
    EXPECT_EQ(idOf("New", schema->DefaultSpriteAtlas), -100);
    EXPECT_EQ(idOf("Newer", MakeAtlas("C")), -201);
    // This is another atlas object named "C", yet it gets the same -1 as the first one.
    EXPECT_EQ(idOf("New", MakeAtlas("C")), -101);
    EXPECT_EQ(idOf("Top", nullptr), INT32_MIN);
}

TEST_F(HUDTest, WhatHappensBetweenCollectionAndDrawingIsSafe) {
    // Every change happens after the labels were collected in LateUpdate. The draw already
    // collected must still come out, and the next frame must show nothing.
    const std::function<void(Ref<HUDCanvas>)> changes[] = {
        [](auto label) { label->sceneObject()->DestroyImmediately(); },
        [](auto label) { label->DestroyImmediately(); },
        [](auto label) { label->sceneObject()->SetActive(false); },
        [](auto label) { PartOf(label, "S")->sceneObject()->DestroyImmediately(); },
        [](auto label) { PartOf(label, "S")->SetEnabled(false); },
        [](auto label) {
            label->BindWorldPos({1000, 0, 0});
        },
        [](auto label) {
            // These fields are altered before the label is destroyed, so its removal must not rely
            // on them to find the batch it is in.
            label->needUpdate = false;
            label->bindCameraType = UIHUDBindCamera::UICamera;
            label->sceneObject()->DestroyImmediately();
        },
    };
    std::function<void()> beforeDrawing;
    OnFrameStep(FrameStep::Graphics).Add([&] {
        if (beforeDrawing) {
            // The function is cleared before it is called, so the change happens in one frame
            // only.
            std::exchange(beforeDrawing, nullptr)();
        }
    });
    for (const auto& change : changes) {
        const Ref<HUDCanvas> label = AddLabel({SpritePart("S", k_Box)});
        beforeDrawing = [&] { change(label); };
        EXPECT_THAT(DrawFrame(), ElementsAre(1));
        EXPECT_THAT(DrawFrame(), IsEmpty());
    }
    AddLabel({SpritePart("S", k_Box)});
    // Releasing the manager also drops what it has collected, unlike the changes above.
    beforeDrawing = [] { hud().Release(); };
    EXPECT_THAT(DrawFrame(), IsEmpty());
}

TEST_F(HUDTest, ALabelOutlivesTheManagerAndDrawsAgainWhenEnabledUnderTheNext) {
    const Ref<HUDCanvas> label = AddLabel({TextPart("T", k_Box, R"(, "m_Text": "城")")});
    RunFrames();
    hud().Release();
    EXPECT_EQ(label->Font(), nullptr);
    // Switching the label off and on without a manager must neither fail nor draw.
    label->SetEnabled(false);
    label->SetEnabled(true);
    EXPECT_THAT(DrawFrame(), IsEmpty());

    SetUpHUD();
    // Another character enters the new font first, so the old label can't rely on its former place
    // in the font texture and has to ask for its glyph again.
    AddLabel({TextPart("T", k_Box, R"(, "m_Text": "堡")")});
    label->SetEnabled(false);
    label->SetEnabled(true);
    EXPECT_THAT(DrawFrame(), ElementsAre(2));
    HUDFontCharacterInfo info;
    label->Font()->GetCahracterInfo(u'城', info);
    // Parameter 2 holds the texture mapping of the first glyph.
    EXPECT_EQ(Param(*PartOf<HUDTextRenderComponent>(label, "T"), 2), info.uvMapping);
}

TEST_F(HUDTest, ALabelThatCannotBePlacedTurnsItselfOffAndLeavesNothingBehind) {
    // A bare scene object outside the UI, under which a label bound to the UI camera can't be
    // placed. The label deactivates its own object, and does so again when it is activated by
    // hand.
    const Ref<Transform> plainParent = SceneObject::Create()->transform();
    const Ref<HUDCanvas> label = AddLabel({SpritePart("S", k_Box)}, {}, {}, plainParent);
    EXPECT_FALSE(label->sceneObject()->activeSelf());
    label->sceneObject()->SetActive(true);
    EXPECT_FALSE(label->sceneObject()->activeSelf());
    label->sceneObject()->DestroyImmediately();
    EXPECT_THAT(DrawFrame(), IsEmpty());
}

TEST_F(HUDTest, ALabelFollowsItsTargetAndStaysWhereThatWasLast) {
    const Ref<HUDCanvas> label = AddLabel({});
    const Ref<Transform> target = SceneObject::Create()->transform();
    label->BindObject(target, {0, 2, 0});
    // Binding again without an offset keeps the earlier one, hence (5, 0, 1) + (0, 2, 0) = (5, 2,
    // 1) below.
    label->BindObject(target);
    target->SetPosition({5, 0, 1});
    RunFrames();
    target->sceneObject()->DestroyImmediately();
    RunFrames();
    EXPECT_THAT(label->transform()->position(), IsNear({5, 2, 1}));

    CameraManager::Instance().mainCamera = nullptr;
    // Without a main camera the new position can't be converted, so the label stays where it was.
    label->BindWorldPos({});
    EXPECT_THAT(label->transform()->position(), IsNear({5, 2, 1}));
}

TEST_F(HUDTest, ALabelOnTheUICameraStaysOnItsPointWhicheverParentItHasAndWhereverThatGoes) {
    UseScreen({1920, 1080});
    const float3 point{300, 200, 0};
    const Ref<RectangleTransform> holder = RectangleTransform::Create("Holder", ui.GetLayerRoot(UILayer::HUD));
    const auto addInParent = [&](float3 position, float scale) {
        const Ref<RectangleTransform> parent = RectangleTransform::Create("Parent", holder);
        parent->SetLocalPosition(position);
        parent->SetLocalScale(float3(scale));
        return AddLabel({}, point, {}, parent)->transform();
    };
    // The parent's position is given relative to the layer root and includes the holder's shift.
    // For the first label this expects (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75.
    const auto expectOnPoint = [&](Ref<Transform> label, float3 parentPosition, float parentScale) {
        EXPECT_THAT(label->localPosition(), IsNear((point - parentPosition) / parentScale, 1e-3f));
    };
    const Ref<Transform> first = addInParent({100, 50, 0}, 2);
    RunFrames();
    expectOnPoint(first, {100, 50, 0}, 2);

    // Only the grandparent moves and only the parent is scaled; the label itself is not touched,
    // yet it must be placed anew, now at (50, 27.5).
    holder->SetLocalPosition({0, 40, 0});
    first->parent()->SetLocalScale(float3(4));
    RunFrames();
    expectOnPoint(first, {100, 90, 0}, 4);

    const Ref<Transform> second = addInParent({-300, 0, 0}, 1);
    RunFrames();
    expectOnPoint(first, {100, 90, 0}, 4);
    expectOnPoint(second, {-300, 40, 0}, 1);

    // A new parent appears at the place of the destroyed one but with another scale, so nothing
    // remembered about the old parent may be applied to it.
    first->parent()->sceneObject()->DestroyImmediately();
    const Ref<Transform> third = addInParent({100, 50, 0}, 0.5f);
    RunFrames();
    expectOnPoint(third, {100, 90, 0}, 0.5f);
    expectOnPoint(second, {-300, 40, 0}, 1);
}

TEST_F(HUDTest, AMarkerMovesInwardWithItsArrowOnThePoint) {
    UseScreen({1920, 1080});
    const Ref<HUDCanvas> marker =
        AddLabel({SpritePart("Arrow", k_Box)}, {}, R"(, "reCalcUIOffsetWhenBind": true, "arrow": "Arrow")",
                 ui.GetLayerRoot(UILayer::HUD));
    // The size is set before binding, because the offsets are worked out from its halves, 150 and
    // 50.
    RectangleTransform::Of(marker->transform())->SetSizeDelta({300, 100});
    // The screen reaches 960 to either side and 540 up and down. At 700 a marker on the right
    // would end at 1000, so it goes to the left, and at 100 it fits on the right. At (900, 530) it
    // moves down by half its height and only 90 sideways, which puts its right edge at 960. The
    // arrow undoes the offset to stay on the point.
    const struct {
        float3 point, offset, arrowUp;
    } cases[] = {{{-900, -530, 0}, {90, 50, 0}, {0, 1, 0}}, {{900, 530, 0}, {-90, -50, 0}, {0, -1, 0}},
                 {{700, 0, 0}, {-150, 0, 0}, {-1, 0, 0}},   {{100, 0, 0}, {150, 0, 0}, {1, 0, 0}},
                 {{-100, 0, 0}, {-150, 0, 0}, {-1, 0, 0}},  {{-700, 0, 0}, {150, 0, 0}, {1, 0, 0}}};
    for (const auto& [point, offset, arrowUp] : cases) {
        marker->BindWorldPos(point);
        EXPECT_THAT(marker->transform()->localPosition(), IsNear(point + offset, 0.1f));
        EXPECT_THAT(marker->arrow->localPosition(), IsNear(-offset, 0.1f));
        EXPECT_THAT(marker->arrow->up(), IsNear(arrowUp));
    }
}

TEST_F(HUDTest, ATapGoesToTheTopmostLabelOfTheUICamera) {
    UseScreen({1920, 1080});
    std::string clicks;
    const auto addButton = [&](char name, float3 position, Ref<Transform> parent) {
        const Ref<HUDCanvas> label = AddLabel(
            {Part("HUDEmptyRenderComponent", "Area", k_Box, R"(, "m_RaycastTarget": true}, {"$type": "BoxCollider")")},
            position, {}, parent);
        label->sceneObject()->AddComponent<HUDClickComponent>()->onClick = [&clicks, name] { clicks += name; };
        return label;
    };
    const Ref<Transform> root = ui.GetLayerRoot(UILayer::HUD);
    const Ref<HUDCanvas> near = addButton('n', {0, 0, 1}, root);
    addButton('f', {10, 0, 2}, root);
    // This label belongs to the main camera, so its area is moved to the world layer; a tap on it
    // must do nothing.
    addButton('w', {200, 0, 0}, nullptr)->transform()->GetChild(0)->sceneObject()->SetLayer(LayerUtil::Layer_HUDWorld);
    // The middle of the screen is at 960, so these are 5, 25, 35 and 200 in label coordinates. At
    // 5 both labels are hit and the nearer one wins, at 25 only the second is left, at 35 there is
    // none.
    for (const float x : {965.0f, 985.0f, 995.0f, 1160.0f}) {
        Tap({x, 540});
    }
    EXPECT_EQ(clicks, "nf");

    // A click needs the press and the release on the same label: 19 is still on the near one and
    // 21 only on the far one. Nor does the far label get a click when the pressed one is destroyed
    // in between.
    FingerDown({979, 540});
    FingerUp({981, 540});
    FingerDown({965, 540});
    near->sceneObject()->DestroyImmediately();
    FingerUp({965, 540});
    EXPECT_EQ(clicks, "nf");

    // Of two alike, the one enabled last lies on top.
    const Ref<HUDCanvas> first = addButton('a', {-300, 0, 0}, root);
    addButton('b', {-300, 0, 0}, root);
    Tap({660, 540});
    first->SetEnabled(false);
    first->SetEnabled(true);
    Tap({660, 540});
    EXPECT_EQ(clicks, "nfba");
}

TEST_F(HUDTest, APreviewRendererHasTheLabelsMaterial) {
    const Ref<HUDCanvas> label = AddLabel({});
    const Ref<MeshRenderer> renderer = label->Preview().CreateMeshRenderer();
    EXPECT_EQ(renderer->sharedMaterial, label->material());
    // The preview's renderer is a child of the label and uses the very same material, not a copy.
    EXPECT_EQ(renderer->transform(), label->transform()->Find("Preview/Preview"));
}

} // namespace
} // namespace orrin::test
