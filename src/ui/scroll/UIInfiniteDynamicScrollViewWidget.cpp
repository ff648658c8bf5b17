/*
 * Fills a scroll view whose items can differ in size. A refresh starts a coroutine that measures
 * the values into a shared size list, one batch per frame, then hands that list and a fill
 * callback to the view. The view calls back with an index and an object's instance id, for which
 * an item widget is made once and then reused. Starting, emptying and releasing all stop a running
 * measurement first, because it writes to the same list.
 */
#include "ui/scroll/UIInfiniteDynamicScrollViewWidget.h"

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "core/loop/CoroutineTool.h"
#include "core/util/OrrinExtUtil.h"

namespace orrin {
namespace {

using Widget = UIInfiniteDynamicScrollViewWidgetBase;

constexpr size_t k_MeasuresPerFrame = 30;

} // namespace

void Widget::SetActive(bool isActive) const {
    OrrinExtUtil::ExtSetActive(m_ScrollView, isActive);
}

bool Widget::GetActive() const {
    return OrrinExtUtil::ExtGetActive(m_ScrollView);
}

void Widget::MeasureThenShow(std::function<void()> callback, bool isForceRefresh) {
    m_Handle.Stop();
    m_Handle =
        CoroutineTool::Instance().StartCoroutine(CoroutineID::UI, MeasureAll(std::move(callback), isForceRefresh));
}

void Widget::ShowNothing(const std::function<void()>& callback) {
    m_Handle.Stop();
    m_SizeList->clear();
    Show(callback, false);
}

void Widget::ReleaseView() {
    m_Handle.Stop();
    if (const Item measurer = std::exchange(m_ItemClass, nullptr)) {
        measurer->Release();
    }
    for (const auto& [id, item] : std::exchange(m_ItemDic, {})) {
        item->Release();
    }
    if (m_ScrollView) {
        m_ScrollView->Release();
    }
    m_SizeList->clear();
}

Task Widget::MeasureAll(std::function<void()> callback, bool isForceRefresh) {
    m_SizeList->clear();
    // The destructor stops this task, so it need hold the widget only while that calls out.
    do {
        // With 65 values this runs three times, adding 30, 30 and 5 sizes; an empty list still
        // waits for one frame.
        shared_from_this()->MeasureSome();
        co_await CoroutineTool::EndOfFrame;
    } while (m_SizeList->size() < dataCount());
    shared_from_this()->Show(callback, isForceRefresh);
}

void Widget::MeasureSome() {
    const Item measurer = m_ItemClass;
    for (size_t i = 0; i < k_MeasuresPerFrame && m_SizeList->size() < dataCount(); ++i) {
        m_SizeList->push_back(Measure(Deref(measurer), m_SizeList->size()));
    }
}

void Widget::Show(const std::function<void()>& callback, bool isForceRefresh) {
    const auto fill = [weak = weak_from_this()](int32_t index, int32_t instanceID, Ref<SceneObject> widgetObj) {
        if (const auto self = weak.lock()) {
            self->OnRefresh(index, instanceID, widgetObj);
        }
    };
    m_ScrollView->Refresh(m_SizeList, fill, isForceRefresh);
    if (callback) {
        callback();
    }
}

void Widget::OnRefresh(int32_t index, int32_t instanceID, Ref<SceneObject> widgetObj) {
    if (!m_ItemDic.contains(instanceID)) {
        m_ItemDic.emplace(instanceID, CreateItem(widgetObj->GetComponent<UIItem>()));
    }
    // The data is replaced before its measuring ends, so until then the view can still ask for an
    // index of a longer old list.
    if (std::cmp_greater_equal(index, dataCount())) {
        return LOG::ERROR(fmt::format("当前索引和数据长度不匹配 index:{0} count:{1}", index, dataCount()));
    }
    // Held by value, because filling can run code that releases the view and empties `m_ItemDic`.
    const Item item = m_ItemDic[instanceID];
    Fill(*item, index);
    item->SetIndex(index);
}

} // namespace orrin
