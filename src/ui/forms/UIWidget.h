#pragma once

#include <memory>

#include "core/timers/TimerHandle.h"
#include "ui/forms/UIItem.h"

namespace orrin {

class IUIWidgetBase {
public:
    virtual ~IUIWidgetBase() = default;

    virtual Ref<UIItem> uiItem() const = 0;
    virtual bool GetActive() const = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void SetIndex(int index) = 0;
    virtual void Release() = 0;
};

/// A widget that shows one value.
template <class D>
class IUIWidget : public virtual IUIWidgetBase {
public:
    virtual void Refresh(const D& data) = 0;
};

/// The code behind one `UIItem`. Derive from `UIWidget`.
class UIWidgetBase : public virtual IUIWidgetBase, NonCopyable {
public:
    Ref<UIItem> uiItem() const final { return m_UIItem; }

    /// Its position in the list that shows it.
    int index() const { return m_Index; }
    void SetIndex(int index) final { m_Index = index; }

    /// About the item's own flag.
    bool GetActive() const final;
    void SetActive(bool isActive) override;

    /// The item stays bound, and is not handed back to any pool.
    void Release() final;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnUnInitialize() = 0;

    template <class T>
    static std::shared_ptr<T> CreateAs(Ref<UIItem> item) {
        std::shared_ptr<T> widget = std::make_shared<T>();
        UIWidgetBase& base = *widget;
        base.m_UIItem = item;
        base.OnInitialize();
        return widget;
    }

    Ref<UIItem> m_UIItem;
    /// For a timer of the subclass's, which `Release` ends.
    TimerHandle baseTimeHandle;

private:
    int m_Index = 0;
};

/// The base of a widget class `T`, which shows values of type `D` if it names one:
///
///     class RewardWidget : public UIWidget<RewardWidget, Reward> {
///     public:
///         void Refresh(const Reward& reward) override;
///
///     private:
///         void OnInitialize() override;
///         void OnUnInitialize() override;
///     };
///
///     std::shared_ptr<RewardWidget> widget = RewardWidget::Create(item);
template <class T, class D = void>
class UIWidget;

template <class T>
class UIWidget<T, void> : public UIWidgetBase {
public:
    /// Runs `OnInitialize` before it returns.
    static std::shared_ptr<T> Create(Ref<UIItem> item) { return CreateAs<T>(item); }
};

template <class T, class D>
class UIWidget : public UIWidget<T, void>, public IUIWidget<D> {
protected:
    /// For the subclass to keep its value in; nothing else writes it.
    D m_Args{};
};

} // namespace orrin
