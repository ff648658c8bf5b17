/*
 * Ties the cells of the scroll view to widgets. `Show` gives the view two callbacks: one makes a
 * widget for a new cell and stores it under the cell's instance id, the other finds it by that id,
 * sets its index and has the subclass fill it. The callbacks hold this object weakly, so the view
 * does not keep it alive, and they do nothing once it is gone.
 */
#include "ui/scroll/UIInfiniteScrollViewWidget.h"

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "core/util/OrrinExtUtil.h"

namespace orrin {

using Widget = UIInfiniteScrollViewWidgetBase;

void Widget::SetActive(bool isActive) const {
    OrrinExtUtil::ExtSetActive(m_ScrollView, isActive);
}

bool Widget::GetActive() const {
    return OrrinExtUtil::ExtGetActive(m_ScrollView);
}

void Widget::Show(int32_t showIndex) {
    const int32_t count = dataCount();
    // An inited view takes just the new count; `showIndex` matters for the first load alone.
    if (isInit()) {
        return m_ScrollView->Reset(count);
    }
    // A first load that is under way begins again.
    ReleaseItems();
    const auto onCreate = [weak = weak_from_this()](int32_t instanceId, Ref<SceneObject> go) {
        if (const auto self = weak.lock()) {
            self->OnCreate(instanceId, go);
        }
    };
    const auto onUpdate = [weak = weak_from_this()](int32_t instanceId, int32_t realIndex) {
        if (const auto self = weak.lock()) {
            self->OnUpdate(instanceId, realIndex);
        }
    };
    // -1 stands for the last cell: 20 entries give 19.
    m_ScrollView->Init(count, onCreate, onUpdate, showIndex == -1 ? count - 1 : showIndex);
}

void Widget::JumpTo(int32_t index, std::function<void(const Item&)> callback, bool immediate) {
    // The widget is looked up when the view reports back, not now, because cells are reused and
    // another may show the index by then. With no live cell for it, the callback is dropped.
    m_ScrollView->JumpToCell(index, !immediate, [weak = weak_from_this(), index, callback = std::move(callback)] {
        const auto self = weak.lock();
        if (const Item item = self ? self->FindItem(index) : nullptr) {
            callback(item);
        }
    });
}

Widget::Item Widget::FindItem(int32_t index) const {
    // A cell that a smaller count has deactivated keeps its old index, so that alone would not tell.
    const auto shows = [index](const auto& entry) {
        return entry.second->index() == index && entry.second->GetActive();
    };
    const auto entry = std::ranges::find_if(m_ItemDic, shows);
    return entry == m_ItemDic.end() ? nullptr : entry->second;
}

void Widget::ReleaseView() {
    ReleaseItems();
    if (m_ScrollView) {
        m_ScrollView->UnInit();
    }
}

void Widget::OnCreate(int32_t instanceId, Ref<SceneObject> go) {
    // A cell without a `UIItem` gets no entry, so a later `OnUpdate` for it finds nothing and logs
    // an error as well.
    if (const Ref<UIItem> item = go->GetComponent<UIItem>()) {
        m_ItemDic.emplace_back(instanceId, CreateItem(item));
    } else {
        LOG::ERROR("UIInfiniteScrollView Item must add Component <UIItem>");
    }
}

void Widget::OnUpdate(int32_t instanceId, int32_t realIndex) const {
    // The list is shared and may have shrunk since the view got its count. `Fill` indexes it
    // unchecked, so an index past the end must stop here.
    if (realIndex >= dataCount()) {
        return LOG::WARN(fmt::format("Not Found Data in RealIndex :{0}", realIndex));
    }
    const auto entry = std::ranges::find(m_ItemDic, instanceId, [](const auto& each) { return each.first; });
    if (entry == m_ItemDic.end()) {
        return LOG::ERROR(fmt::format("Item Table is nil ,instanceID :{0}", instanceId));
    }
    // A copy of the pointer, since filling may refresh the list and so change `m_ItemDic`; the
    // widget has to outlive that.
    const Item item = entry->second;
    item->SetIndex(realIndex);
    Fill(*item, realIndex);
}

void Widget::ReleaseItems() {
    // The member is emptied before the first release, so code that a release calls finds no
    // half-released widgets.
    for (const auto& [id, item] : std::exchange(m_ItemDic, {})) {
        item->Release();
    }
}

} // namespace orrin
