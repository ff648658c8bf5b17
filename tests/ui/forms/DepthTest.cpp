/*
 * Checks that renderers and nested canvases placed inside UI take their sorting, clipping and
 * fading from what surrounds them, and that a guide's temporary lift is undone. The objects come
 * from JSON templates, and the results are read from canvases, renderers and a property block,
 * mostly after running frames so that pending changes are applied.
 */
#include "FormsTest.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "render/StaticShaderID.h"
#include "ui/depth/GuideDepth.h"
#include "ui/masks/UIRenderRectMask.h"

namespace orrin::test {
namespace {

using testing::FieldsAre;

auto SortingOf(Ref<Canvas> canvas) {
    return std::tuple(canvas->sortingLayerName(), canvas->sortingOrder(), canvas->overrideSorting());
}

TEST_F(FormsTest, EffectsAndNestedCanvasesFollowTheirFormsSorting) {
    ProbeForm& below = AddForm("Below", UILayer::Pop, UIType::Window);
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, {}, R"(
        {"name": "Glow", "active": false, "components": [{"$type": "MeshRenderer"}, {"$type": "UIDepth"}]},
        {"name": "Front", "components": [{"$type": "UIDepth", "m_isUI": true, "m_OrderValue": 2}]})");
    below.Open();
    bag.Open();
    const Ref<Renderer> glow = bag.formMono->GetComponentBelow<Renderer>(Inactive::Include);
    const Ref<Canvas> front = bag.formMono->transform()->Find("Front")->GetComponent<Canvas>();
    EXPECT_EQ(glow->sortingLayerName(), "Pop");
    // Bag is the second form in its layer and gets base order 20. Glow adds 1 and Front its own 2,
    // giving 21 and 22. Glow is inactive and still has to be sorted.
    EXPECT_EQ(glow->sortingOrder, 21);
    EXPECT_THAT(SortingOf(front), FieldsAre("Pop", 22, true));
    below.Close();
    // Closing the form below moves Bag down to base 0, and its effects must follow without being
    // reopened: 0 + 1 = 1.
    EXPECT_EQ(glow->sortingOrder, 1);
}

TEST_F(UITest, RenderersAreClippedAndFadedLikeTheUIAroundThem) {
    const Ref<SceneObject> outer = ParseTemplate(R"({
        "components": [{"$type": "CanvasGroup"}, {"$type": "UIRenderRectMask"}],
        "children": [{"transform": {"$type": "RectangleTransform", "anchoredPosition": [30, 0]},
                      "components": [{"$type": "CanvasGroup"}, {"$type": "UIRenderRectMask"}],
                      "children": [{"components": [{"$type": "MeshRenderer"}, {"$type": "UIDepth"}]}]}]})")
                                       ->root()
                                       ->Clone();
    const Ref<CanvasGroup> inner = outer->transform()->GetChild(0)->GetComponent<CanvasGroup>();
    // This refers to the renderer's live block, so the later checks see new values without
    // fetching it again.
    const PropertyBlock& values = outer->GetComponentBelow<Renderer>()->propertyBlock();
    outer->GetComponent<CanvasGroup>()->SetAlpha(0.4f);
    inner->SetAlpha(0.5f);
    RunFrames(2);
    // Nested groups multiply: 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(values.GetFloat(StaticShaderID::ID_AdjustAlpha), 0.2f);
    // The clip is stored as left, bottom, right, top. The outer mask spans -50 to 50 and the inner
    // one, shifted by 30, -20 to 80; their overlap in x is -20 to 50.
    EXPECT_EQ(values.GetVector(StaticShaderID::ID_UIClip), float4(-20, -50, 50, 50));

    inner->ignoreParentGroups = true;
    outer->GetComponent<UIRenderRectMask>()->SetEnabled(false);
    RunFrames();
    EXPECT_FLOAT_EQ(values.GetFloat(StaticShaderID::ID_AdjustAlpha), 0.5f);
    EXPECT_EQ(values.GetVector(StaticShaderID::ID_UIClip), float4(-20, -50, 80, 50));
}

TEST_F(UITest, GuideLiftsCanvasesAndPutsEverythingBack) {
    const Ref<SceneObject> button = Show(R"({"components": [{"$type": "GuideDepth"}],
        "children": [{"components": [{"$type": "Canvas", "sortingLayer": "Pop", "sortingOrder": 40}]}]})");
    const Ref<GuideDepth> guide = button->GetComponent<GuideDepth>();
    const Ref<Canvas> nested = button->transform()->GetChild(0)->GetComponent<Canvas>();
    // Switching off and on within one frame must not make the guide record its lifted sorting as
    // the original, or the nested canvas could not return to Pop and 40 below.
    guide->SetEnabled(false);
    guide->SetEnabled(true);
    RunFrames();
    EXPECT_THAT(SortingOf(button->GetComponent<Canvas>()), FieldsAre("Guide", 1001, true));
    EXPECT_THAT(SortingOf(nested), FieldsAre("Guide", 1001, true));

    const Ref<SceneObject> arrow = SceneObject::Create("Arrow", button->transform(), false);
    guide->SetExtraGameObj(arrow);
    button->SetActive(false);
    RunFrames();
    EXPECT_THAT(SortingOf(nested), FieldsAre("Pop", 40, false));
    // The template gave the button no Canvas or raycaster, so putting things back means removing
    // them. The extra object goes too, as the check fails if any of the three survives.
    EXPECT_FALSE(button->GetComponent<Canvas>() || button->GetComponent<CanvasRaycaster>() || arrow);
}

} // namespace
} // namespace orrin::test
