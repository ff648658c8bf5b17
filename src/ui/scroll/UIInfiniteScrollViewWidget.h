#pragma once

#include <memory>
#include <vector>

#include "core/containers/ReadOnlyArray.h"
#include "ui/forms/UIWidget.h"
#include "ui/scroll/UIInfiniteScrollView.h"

namespace orrin {

/// The half of a `UIInfiniteScrollViewWidget` that depends on neither the cells' class nor the data's.
class UIInfiniteScrollViewWidgetBase : public std::enable_shared_from_this<UIInfiniteScrollViewWidgetBase>,
                                       NonCopyable {
public:
    virtual ~UIInfiniteScrollViewWidgetBase() = default;

    bool isInit() const { return m_ScrollView->inited(); }

    /// About the view's object.
    void SetActive(bool isActive) const;
    bool GetActive() const;

protected:
    using Item = std::shared_ptr<UIWidgetBase>;

    explicit UIInfiniteScrollViewWidgetBase(Ref<UIInfiniteScrollView> scrollView) : m_ScrollView(scrollView) {}

    virtual Item CreateItem(Ref<UIItem> item) const = 0;
    virtual int32_t dataCount() const = 0;
    virtual void Fill(UIWidgetBase& item, int32_t index) const = 0;

    void Show(int32_t showIndex);
    void JumpTo(int32_t index, std::function<void(const Item&)> callback, bool immediate);
    /// Null when there is none.
    Item FindItem(int32_t index) const;
    void ReleaseView();

    /// By the cell's instance id, in the order in which the cells were made.
    std::vector<std::pair<int32_t, Item>> m_ItemDic;

private:
    void OnCreate(int32_t instanceId, Ref<SceneObject> go);
    void OnUpdate(int32_t instanceId, int32_t realIndex) const;
    void ReleaseItems();

    Ref<UIInfiniteScrollView> m_ScrollView;
};

/// Shows a list of `D` in a `UIInfiniteScrollView`, with a widget `T` on each cell. It must be kept for as long as the
/// cells are to be filled.
///
///     m_Bag = UIInfiniteScrollViewWidget<ItemWidget, Item>::Create(view);
///     m_Bag->Refresh(m_Items);
template <class T, class D>
class UIInfiniteScrollViewWidget final : public UIInfiniteScrollViewWidgetBase {
public:
    static std::shared_ptr<UIInfiniteScrollViewWidget> Create(Ref<UIInfiniteScrollView> scrollView) {
        return std::make_shared<UIInfiniteScrollViewWidget>(scrollView);
    }

    explicit UIInfiniteScrollViewWidget(Ref<UIInfiniteScrollView> scrollView)
        : UIInfiniteScrollViewWidgetBase(scrollView) {}

    /// Shares the list: change it, and then tell the view with `InsertCell` or `RemoveCell`, or call this again.
    void Refresh(std::shared_ptr<const std::vector<D>> datas, int32_t showIndex = -1) {
        m_Datas = std::move(datas);
        Show(showIndex);
    }

    void Refresh(const ReadOnlyArray<D>& datas, int32_t showIndex = -1) {
        Refresh(std::make_shared<std::vector<D>>(datas.ToArray()), showIndex);
    }

    /// The callback gets the widget that then shows `idx`; it is not called when the view does not have to move.
    void Jump(int32_t idx, std::function<void(const std::shared_ptr<T>&)> callback = {}, bool immediate = true) {
        const auto callWithWidget = [callback = std::move(callback)](const Item& item) {
            if (callback) {
                callback(std::static_pointer_cast<T>(item));
            }
        };
        JumpTo(idx, callWithWidget, immediate);
    }

    std::vector<std::shared_ptr<T>> GetAllItems() const {
        std::vector<std::shared_ptr<T>> items;
        for (const auto& [id, item] : m_ItemDic) {
            items.push_back(std::static_pointer_cast<T>(item));
        }
        return items;
    }

    /// Null when no live cell shows that index.
    std::shared_ptr<T> GetItemByIndex(int32_t index) const { return std::static_pointer_cast<T>(FindItem(index)); }

    /// Releases the widgets and pools the cells. It can be refreshed again.
    void Release() {
        ReleaseView();
        m_Datas = nullptr;
    }

    std::string ToString() const { return Format("UIInfiniteScrollViewWidget[{0},{1}]", TypeName<T>(), TypeName<D>()); }

private:
    Item CreateItem(Ref<UIItem> item) const override { return T::Create(item); }
    int32_t dataCount() const override { return static_cast<int32_t>(Deref(m_Datas).size()); }

    void Fill(UIWidgetBase& item, int32_t index) const override {
        // The widget may refresh this list with another.
        const std::shared_ptr<const std::vector<D>> datas = m_Datas;
        static_cast<T&>(item).Refresh((*datas)[index]);
    }

    std::shared_ptr<const std::vector<D>> m_Datas;
};

} // namespace orrin
