#pragma once

#include <span>

#include "core/util/OrrinExtUtil.h"
#include "ui/forms/UIItemPool.h"
#include "ui/forms/UIWidget.h"
#include "ui/util/OrrinExtRect.h"

namespace orrin {

/// Shows a list of values of type `P` by as many widgets of class `T`, a `UIWidget<T, P>`, whose items come from a
/// pool.
template <class T, class P>
class UIItemPoolWidget : public std::enable_shared_from_this<UIItemPoolWidget<T, P>> {
public:
    static std::shared_ptr<UIItemPoolWidget> Create(Ref<UIItemPool> pool) {
        return std::shared_ptr<UIItemPoolWidget>(new UIItemPoolWidget(pool));
    }

    const std::vector<std::shared_ptr<T>>& Items() const { return m_Items; }
    int ItemCount() const { return static_cast<int>(m_Items.size()); }
    std::shared_ptr<T> GetItemByIndex(int index) const { return At(m_Items, index); }

    /// Appends a new widget.
    std::shared_ptr<T> Get() {
        const auto keepAlive = this->shared_from_this();
        std::shared_ptr<T> widget = T::Create(m_ItemPool->CreateComponentFromPool<UIItem>());
        m_Items.push_back(widget);
        return widget;
    }
    std::shared_ptr<T> AddOne() { return Get(); }

    /// Adds or removes widgets at the end until there is one for each value, then refreshes them all in order.
    void Refresh(std::span<const P> datas) {
        const auto keepAlive = this->shared_from_this();
        while (m_Items.size() < datas.size()) {
            Get();
        }
        while (m_Items.size() > datas.size()) {
            RemoveOne(m_Items.back());
        }
        for (size_t i = 0; i < datas.size() && i < m_Items.size(); ++i) {
            const std::shared_ptr<T> widget = m_Items[i];
            widget->SetIndex(static_cast<int>(i));
            static_cast<IUIWidget<P>&>(*widget).Refresh(datas[i]);
        }
    }

    void RemoveOne(std::shared_ptr<T> item) {
        std::erase(m_Items, item);
        m_ItemPool->RemoveComponentToPool(Deref(item).uiItem());
        item->Release();
    }

    /// Releases the widgets and hands back all the pool's clones, also those that others took.
    void Clear() {
        const Ref<UIItemPool> pool = m_ItemPool;
        for (const std::shared_ptr<T>& widget : std::exchange(m_Items, {})) {
            widget->Release();
        }
        if (pool) {
            pool->RemoveAll();
        }
    }
    void Release() { Clear(); }

    /// These four are about the pool's container.
    void SetActive(bool isActive) { OrrinExtUtil::ExtSetActive(m_ItemPool->m_Container, isActive); }
    bool GetActive() const { return OrrinExtUtil::ExtGetActive(m_ItemPool->m_Container); }
    void ForceRebuildImmediate() { OrrinExtUtil::ExtForceRebuildImmediate(m_ItemPool->m_Container); }
    void SetContainer(Ref<Transform> container) { m_ItemPool->m_Container = container; }

private:
    explicit UIItemPoolWidget(Ref<UIItemPool> pool) : m_ItemPool(pool) {}

    Ref<UIItemPool> m_ItemPool;
    std::vector<std::shared_ptr<T>> m_Items;
};

} // namespace orrin
