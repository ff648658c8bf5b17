/*
 * Shows a thousand made-up items in a grid that tabs can filter, with the chosen one in a details
 * panel. An item is worked out afresh from its number wherever it is needed, so cells and lists
 * hold plain numbers and the same number gives the same item every time. New items are counted in
 * the badge tree, which MarkNewItems fills and Choose clears one by one.
 */
#include "pages/UIBagForm.h"

#include "ui/badges/RedDotManager.h"
#include "ui/badges/UIRedDot.h"
#include "ui/forms/UIItemPool.h"
#include "ui/images/UIImage.h"
#include "ui/text/UICustomText.h"
#include "ui/widgets/UIGraphicButton.h"
#include "ui/widgets/UIToggle.h"
#include "ui/widgets/UIToggleGroup.h"

namespace orrin::sample {
namespace {

constexpr int k_ItemCount = 1000;
constexpr int k_NewItemInterval = 23;
constexpr uint32_t k_AllTab = 0;
constexpr uint32_t k_TabCount = 4;
constexpr uint32_t k_KindsPerTab = 3;
constexpr uint32_t k_Scatter = 2654435761;
constexpr Color k_Rarities[] = {
    {0.85f, 0.87f, 0.9f}, {0.45f, 0.8f, 0.5f}, {0.4f, 0.68f, 0.96f}, {0.76f, 0.55f, 0.95f}, {0.94f, 0.73f, 0.29f}};

/// What a real game would get from its server is made up from the item's number.
struct Item {
    explicit Item(int number) : number(number) {}

    // There are 3 * 3 = 9 kinds, 0 to 8. Kinds 0 to 2 fall in tab 1, 3 to 5 in tab 2 and 6 to 8 in
    // tab 3; tab 0 is kept for all items.
    uint32_t kind() const { return dice % ((k_TabCount - 1) * k_KindsPerTab); }
    uint32_t tab() const { return 1 + kind() / k_KindsPerTab; }
    std::string badgePath() const { return Format("Bag.{0}.{1}", tab(), number); }

    void ShowOn(const UIItem& view) const {
        constexpr uint32_t k_LargestStack = 97;
        const Ref<UIImage> icon = view.GetComponent<UIImage>("Icon");
        icon->SetSprite(k_FirstIcon + kind());
        icon->SetColor(k_Rarities[dice % std::size(k_Rarities)]);
        ITextObjectExtension::SetTextFormat(view.GetComponent<UICustomText>("Number"), "Bag_Number", number + 1);
        ITextObjectExtension::SetTextFormat(view.GetComponent<UICustomText>("Count"), "Bag_Count",
                                            1 + dice % k_LargestStack);
    }

    int number;
    // The product wraps at 32 bits and its upper half is kept. Item 1 gives 15470, so its kind is
    // 15470 % 9 = 8, its tab 3 and its path "Bag.3.1". This member must stay below number, which
    // its initializer reads.
    uint32_t dice = (k_Scatter * static_cast<uint32_t>(number * number + number)) >> 16;
};

} // namespace

class BagCell final : public UIWidget<BagCell, int> {
public:
    void Refresh(const int& number) override {
        // A cell is used for one item after another, so the click handler reads the number from
        // here when it runs.
        m_Args = number;
        const Item item(number);
        item.ShowOn(*m_UIItem);
        m_UIItem->GetComponent<UIRedDot>()->SetNumber(RedDotManager::Instance().GetNodeNumber(item.badgePath()));
    }

private:
    void OnInitialize() override {
        const Ref<UIGraphicButton> button = m_UIItem->GetComponent<UIGraphicButton>();
        button->onClick = [this] {
            UIBagForm::Instance().Choose(m_Args);
            // Choose has just set the item's badge to 0, and this draws the cell again without it.
            Refresh(m_Args);
        };
        // A button passes drags on to its list, but not the wheel.
        button->callbacks(EventKind::Scroll).Add([button](PointerEvent* event) {
            button->GetComponentAbove<ScrollRectangle>()->OnScroll(*event);
        });
    }

    void OnUnInitialize() override { m_UIItem->GetComponent<UIGraphicButton>()->onClick = nullptr; }
};

void UIBagForm::Choose(int number) const {
    const Item item(number);
    item.ShowOn(*Part<UIItem>("Details"));
    Part<UICustomText>("Kind")->SetLocalizedText(Format("Bag_Kind{0}", item.kind()));
    RedDotManager::Instance().UpdateNodeNumber(item.badgePath(), 0);
}

void UIBagForm::MarkNewItems() {
    // Marks 1, 24, 47 and so on up to 990, which makes 44 items.
    for (int number = 1; number < k_ItemCount; number += k_NewItemInterval) {
        RedDotManager::Instance().UpdateNodeNumber(Item(number).badgePath(), 1);
    }
}

void UIBagForm::OnAwake() {
    for (uint32_t tab = 0; tab < k_TabCount; ++tab) {
        AddTab(tab);
    }
    m_Grid = UIInfiniteScrollViewWidget<BagCell, int>::Create(Part<UIInfiniteScrollView>("Grid"));
    const Ref<UIToggleGroup> tabs = Part<UIToggleGroup>("Tabs");
    tabs->TurnTabOn(k_AllTab, false);
    // Set after the first tab is turned on, so that turning it on cannot call ShowTab; the next
    // line does so once, now that the grid exists.
    tabs->onValueChanged = [this](uint32_t tab) { ShowTab(tab); };
    ShowTab(k_AllTab);
    // Item 0 is not among those marked as new, so filling the panel uses up no badge.
    Choose(0);
}

void UIBagForm::AddTab(uint32_t tab) const {
    const auto toggle = Part<UIToggleGroup>("Tabs")->GetComponent<UIItemPool>()->CreateComponentFromPool<UIToggle>();
    const std::string name = Format("Bag_Tab{0}", tab);
    toggle->sceneObject()->SetName(name);
    toggle->SetTag(tab);
    toggle->SetAllText(name);
    // The first tab takes the root, "Bag", and tab 2 takes "Bag.2", the parent of its items'
    // paths.
    RedDotManager::Instance().Register({tab == k_AllTab ? "Bag" : Format("Bag.{0}", tab), RedDotType::Number},
                                       toggle->sceneObject());
}

void UIBagForm::ShowTab(uint32_t tab) const {
    const auto numbers = std::make_shared<std::vector<int>>();
    for (int number = 0; number < k_ItemCount; ++number) {
        if (tab == k_AllTab || tab == Item(number).tab()) {
            numbers->push_back(number);
        }
    }
    // Otherwise a flick that is still running would carry on into the new list.
    Part<UIInfiniteScrollView>("Grid")->SetVelocity({0, 0});
    m_Grid->Refresh(numbers);
    ITextObjectExtension::SetTextFormat(Part<UICustomText>("Total"), "Bag_Total", numbers->size());
}

} // namespace orrin::sample
