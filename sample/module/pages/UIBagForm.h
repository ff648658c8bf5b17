#pragma once

#include "forms/Form.h"
#include "ui/scroll/UIInfiniteScrollViewWidget.h"

namespace orrin::sample {

/// The icon of the first kind of item. Those of the others follow it.
inline constexpr uint32_t k_FirstIcon = 101;

class BagCell;

/// A thousand items in a grid that has cells only for those in view. Each item is a leaf of the badge tree,
/// "Bag.<tab>.<item>", so the tabs count their new items by themselves.
class UIBagForm final : public Form<UIBagForm> {
public:
    /// Marks the items that are new at this sign-in. The badges then stay as the player leaves them, however often the
    /// bag is opened.
    static void MarkNewItems();

    /// Shows its details. It is no longer new.
    void Choose(int number) const;

private:
    void OnAwake() override;
    void OnDestroy() override { m_Grid->Release(); }

    void AddTab(uint32_t tab) const;
    void ShowTab(uint32_t tab) const;

    std::shared_ptr<UIInfiniteScrollViewWidget<BagCell, int>> m_Grid;
};

} // namespace orrin::sample
