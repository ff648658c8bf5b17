#pragma once

#include <map>

#include "core/loop/CoroutineHandle.h"
#include "ui/forms/UIWidget.h"
#include "ui/scroll/UIInfiniteDynamicScrollView.h"

namespace orrin {

/// A widget that can tell how much room a value needs.
template <class D>
class IUIInfiniteDynamic {
public:
    virtual float2 GetSize(const D& data) = 0;

protected:
    ~IUIInfiniteDynamic() = default;
};

/// The half of a `UIInfiniteDynamicScrollViewWidget` that depends on neither the items' class nor the data's.
class UIInfiniteDynamicScrollViewWidgetBase
    : public std::enable_shared_from_this<UIInfiniteDynamicScrollViewWidgetBase>,
      NonCopyable {
public:
    virtual ~UIInfiniteDynamicScrollViewWidgetBase() { m_Handle.Stop(); }

    void Jump(int32_t index, float motionTime = 0, std::function<void()> jumpEndCall = {}) const {
        m_ScrollView->Jump(index, motionTime, std::move(jumpEndCall));
    }

    /// About the view's object.
    void SetActive(bool isActive) const;
    bool GetActive() const;

protected:
    using Item = std::shared_ptr<UIWidgetBase>;

    UIInfiniteDynamicScrollViewWidgetBase(Ref<UIInfiniteDynamicScrollView> scrollView, Item measurer)
        : m_ScrollView(scrollView), m_ItemClass(std::move(measurer)) {}

    virtual Item CreateItem(Ref<UIItem> item) const = 0;
    virtual size_t dataCount() const = 0;
    virtual float2 Measure(UIWidgetBase& item, size_t index) const = 0;
    virtual void Fill(UIWidgetBase& item, size_t index) const = 0;

    void MeasureThenShow(std::function<void()> callback, bool isForceRefresh);
    void ShowNothing(const std::function<void()>& callback);
    void ReleaseView();

private:
    Task MeasureAll(std::function<void()> callback, bool isForceRefresh);
    void MeasureSome();
    void Show(const std::function<void()>& callback, bool isForceRefresh);
    void OnRefresh(int32_t index, int32_t instanceID, Ref<SceneObject> widgetObj);

    Ref<UIInfiniteDynamicScrollView> m_ScrollView;
    /// By the instance id of the item's object.
    std::map<int32_t, Item> m_ItemDic;
    /// The widget on the template, which only measures.
    Item m_ItemClass;
    const std::shared_ptr<std::vector<float2>> m_SizeList = std::make_shared<std::vector<float2>>();
    CoroutineHandle m_Handle;
};

/// Shows a list of `D` in a `UIInfiniteDynamicScrollView`, with a widget `P` on each item. `P` is an
/// `IUIInfiniteDynamic<D>` too.
template <class P, class D>
class UIInfiniteDynamicScrollViewWidget final : public UIInfiniteDynamicScrollViewWidgetBase {
public:
    static std::shared_ptr<UIInfiniteDynamicScrollViewWidget> Create(Ref<UIInfiniteDynamicScrollView> scrollView) {
        return std::make_shared<UIInfiniteDynamicScrollViewWidget>(scrollView);
    }

    explicit UIInfiniteDynamicScrollViewWidget(Ref<UIInfiniteDynamicScrollView> scrollView)
        : UIInfiniteDynamicScrollViewWidgetBase(scrollView, P::Create(scrollView->itemRect->GetComponent<UIItem>())) {}

    /// Measures the values, 30 in each frame, then shows them and calls back. A later call takes over.
    void Refresh(std::vector<D> datas, std::function<void()> callback = {}, bool isForceRefresh = false) {
        m_Datas = std::make_shared<std::vector<D>>(std::move(datas));
        MeasureThenShow(std::move(callback), isForceRefresh);
    }

    /// Empties the view and calls back, at once.
    void Refresh(std::nullptr_t, const std::function<void()>& callback = {}) {
        m_Datas = nullptr;
        ShowNothing(callback);
    }

    /// For good: make a new one to show more.
    void Release() {
        ReleaseView();
        m_Datas = nullptr;
    }

private:
    Item CreateItem(Ref<UIItem> item) const override { return P::Create(item); }
    size_t dataCount() const override { return m_Datas ? m_Datas->size() : 0; }

    float2 Measure(UIWidgetBase& item, size_t index) const override {
        return static_cast<P&>(item).GetSize(std::shared_ptr(m_Datas)->at(index));
    }

    void Fill(UIWidgetBase& item, size_t index) const override {
        static_cast<P&>(item).Refresh(std::shared_ptr(m_Datas)->at(index));
    }

    /// Held by each call of a widget, which may refresh this list with another.
    std::shared_ptr<const std::vector<D>> m_Datas;
};

} // namespace orrin
