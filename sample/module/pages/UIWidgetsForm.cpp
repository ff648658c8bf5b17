/*
 * Sets up a page of sample widgets: captions, a pager, a circle of icons, sliders, a toggle and an
 * item to drag. All of it is wired once in OnAwake, and from then on the callbacks do the work.
 * The sliders pass their values to ShowProgress and ShowStrength, which spread one number over
 * several widgets.
 */
#include "pages/UIWidgetsForm.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/ScreenPoints.h"
#include "pages/UIBagForm.h"
#include "ui/effects/GraphicEffect_AudioVisualizer.h"
#include "ui/effects/GraphicEffect_Glitch.h"
#include "ui/effects/UIGraphicAlphaMask.h"
#include "ui/effects/UIGraphicEffect.h"
#include "ui/forms/UIItemPool.h"
#include "ui/images/UIImage.h"
#include "ui/scroll/CircleScrollList.h"
#include "ui/scroll/UIInfiniteScrollView.h"
#include "ui/text/UICustomText.h"
#include "ui/widgets/UIDragItem.h"
#include "ui/widgets/UIProgress.h"
#include "ui/widgets/UISlider.h"
#include "ui/widgets/UIToggle.h"

namespace orrin::sample {
namespace {

/// The bag's kinds of item fill the pager and the circle.
constexpr int k_IconCount = 9;

} // namespace

void UIWidgetsForm::OnAwake() {
    AddCaptions();
    SetUpPager();
    SetUpCircle();
    SetUpControls();
    SetUpDragItem();
}

void UIWidgetsForm::AddCaptions() const {
    for (const char* name : {"Controls", "Looks"}) {
        const Ref<Transform> row = Part<SceneObject>(name)->transform();
        for (int i = 0; i < row->childCount(); ++i) {
            const Ref<Transform> tile = row->GetChild(i);
            const auto caption = Part<UIItemPool>("Captions")->CreateComponentFromPool<UICustomText>(tile);
            caption->rectTransform()->SetAnchoredPosition({0, 0});
            // The object's name in the template is half of the text key: a tile named "Slider"
            // would need a text under "Widgets_Slider". Renaming a tile therefore changes its
            // caption.
            caption->SetLocalizedText("Widgets_" + tile->name());
        }
    }
}

void UIWidgetsForm::SetUpPager() const {
    // Both callbacks outlive this function, so they share the map through a pointer. It finds a
    // page object by its id, while the index says which icon that page shows at the moment.
    const auto pages = std::make_shared<std::map<int32_t, Ref<SceneObject>>>();
    const auto onCreate = [pages](int32_t id, Ref<SceneObject> page) { (*pages)[id] = page; };
    Part<UIInfiniteScrollView>("Pages")->Init(k_IconCount, onCreate, [pages](int32_t id, int32_t index) {
        // The id must have gone through onCreate before, or at throws.
        const Ref<SceneObject> page = pages->at(id);
        page->GetComponentBelow<UIImage>()->SetSprite(k_FirstIcon + index);
        // Indexes start at 0 and the label at 1, so the last page gets 9 of 9.
        ITextObjectExtension::SetTextFormat(page->GetComponentBelow<UICustomText>(), "Widgets_Page", index + 1,
                                            k_IconCount);
    });
}

void UIWidgetsForm::SetUpCircle() const {
    const Ref<CircleScrollList> circle = Part<CircleScrollList>("Circle");
    circle->Init(k_IconCount, [](int32_t index, Ref<SceneObject> item) {
        item->GetComponent<UIImage>()->SetSprite(k_FirstIcon + index);
    });
    const auto showName = [this](int32_t index) {
        Part<UICustomText>("Focus")->SetLocalizedText(Format("Bag_Kind{0}", index));
    };
    circle->SetFocusCallBack(showName);
    // Names the first icon at once, so that the label doesn't depend on a focus call to get its
    // text.
    showName(0);
}

void UIWidgetsForm::SetUpControls() const {
    constexpr float k_FirstProgress = 0.35f;
    Part<UISlider>("Fill")->onValueChanged = [this](float value) { ShowProgress(value); };
    // The handler is already in place, so it can catch a change that this raises. The same order
    // is kept for the other slider.
    Part<UISlider>("Fill")->SetValue(k_FirstProgress);
    Part<UISlider>("Strength")->onValueChanged = [this](float value) { ShowStrength(value); };
    Part<UISlider>("Strength")->SetValue(1);
    Part<UIToggle>("Animate")->onValueChanged = [this](bool isOn) {
        Part<GraphicEffect_AudioVisualizer>("Bars")->isPlaying = isOn;
        Part<GraphicEffect_Glitch>("Glitched")->IsGlitchEffectOn = isOn;
    };
}

void UIWidgetsForm::SetUpDragItem() const {
    constexpr float k_ReturnSeconds = 0.3f;
    const Ref<UIDragItem> item = Part<UIDragItem>("Dragged");
    const Ref<RectangleTransform> place = RectangleTransform::Of(item->transform());
    item->onDrag = [place](PointerEvent& event) {
        // The pointer's screen position is turned into the space of the item's parent. Where that
        // gives no point, the item stays where it was.
        if (const auto point =
                ScreenPoints::ToLocal(*RectangleTransform::Of(place->parent()), event.position, event.pressCamera)) {
            place->SetAnchoredPosition(*point);
        }
    };
    // The starting position is captured here, before any drag, so the item goes back to it even if
    // it is caught again on its way. The easing carries it a little past that position before it
    // settles.
    item->onEndDrag = [place, home = place->anchoredPosition()](PointerEvent&) {
        Tweens::AnchoredPosition(place, home, k_ReturnSeconds).SetEase(Ease::OutBack);
    };
}

void UIWidgetsForm::ShowProgress(float value) const {
    for (const char* bar : {"Radial", "Shaped", "Sliced"}) {
        Part<UIProgress>(bar)->SetValue(value);
    }
    // A value of 0.35 is shown as 35.
    ITextObjectExtension::SetTextFormat(Part<UICustomText>("Percent"), "Widgets_Percent", RoundToInt(100 * value));
}

void UIWidgetsForm::ShowStrength(float value) const {
    constexpr float k_WidestFade = 40;
    // One value is scaled to what each effect takes. At 0 the alpha range is 1, the select effects
    // get 1, 1 and 1, and the wave fade is 0; at 1 they are 41, then 1, 2 and 1.5, and 0.5. The
    // light value is the negative of the slider's.
    Part<UIGraphicEffect>("Grayed")->SetGrayValue(value);
    Part<UIGraphicEffect>("Lit")->SetLightValue(-value);
    Part<UIGraphicAlphaMask>("Masked")->SetAlphaRange(1 + k_WidestFade * value);
    Part<UIImage>("Adjusted")->SetUISelectEffects(true, 1, 1 + value, 1 + value / 2);
    // This sets only the strength of the wave. Whether the glitch runs at all is up to the
    // "Animate" toggle, which sets another field of the same effect.
    Part<GraphicEffect_Glitch>("Glitched")->WaveGlitchFade = value / 2;
}

} // namespace orrin::sample
