/*
 * Shows a long list with a few reused objects. Refresh takes the sizes and sizes the content, and
 * each scroll step leads to Rebuild, which measures the item offsets, picks the window of indices
 * in view and fills one object for each. The offsets drive everything, so they are measured before
 * the window is sought. Fill callbacks may call back into the view, so the code holds its own
 * references while they run.
 */
#include "ui/scroll/UIInfiniteDynamicScrollView.h"

#include <algorithm>

#include "core/util/OrrinExtUtil.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"
#include "ui/util/OrrinExtRect.h"

namespace orrin {

using View = UIInfiniteDynamicScrollView;

void View::Describe(TypeBuilder<View>& type) {
    type.Base<ScrollRectangle>()
        .Field("itemRect", &View::itemRect)
        .Field("interval", &View::interval)
        .Field("alwaysTop", &View::alwaysTop);
}

void View::Refresh(std::shared_ptr<const std::vector<float2>> sizeArray, UpdateCall call, bool isForceRefresh) {
    m_DataSizeArray = std::move(sizeArray);
    // Each call gets a new pointer, by which a running RefreshItem notices that it was replaced.
    updateCall = call ? std::make_shared<UpdateCall>(std::move(call)) : nullptr;
    // Makes OnScrolled ignore scroll events that the resizing may raise.
    isInit = false;
    normalizedPos = vertical ? 1 : 0;
    SetContent();
    if (!IsItemFull() || isForceRefresh) {
        Topping();
    }
    isInit = true;
}

void View::Jump(int32_t index, float motionTime, std::function<void()> jumpEndCall) {
    if (!m_DataSizeArray || m_DataSizeArray->empty()) {
        return;
    }
    // Ten items of 100 in a view of 400 leave 600 to scroll, so item 3 gives 300 / 600 = 0.5, and
    // item 8 is clamped to 1. Content that fits the view gives 0 instead of dividing by zero.
    const float progress = totalContentLenth > 0 ? Clamp01(GetItemTotalLength(index) / totalContentLenth) : 0;
    // A vertical position runs from 1 at the top to 0 at the bottom.
    const float target = vertical ? 1 - progress : progress;
    if (motionTime == 0) {
        SetNormalizedPosition(axis(), target);
    } else {
        Tweens::ScrollPosition(this, axis(), target, motionTime)
            .SetEase(Ease::Linear)
            .OnComplete(std::move(jumpEndCall));
    }
}

void View::Release() {
    if (!std::exchange(isInit, false)) {
        return;
    }
    updateCall = nullptr;
    for (const Ref<RectangleTransform> item : std::exchange(listObj, {})) {
        if (item) {
            item->sceneObject()->Destroy();
        }
    }
}

float View::GetItemTotalLength(int32_t realIndex, bool isTopping) {
    MeasureOffsets();
    // The lower limit is applied last, so an empty list, whose last index is -1, reads the offset
    // 0 that is always there.
    const float start = m_Offsets[std::max(std::min(realIndex, itemCount() - 1), 0)];
    return isTopping ? m_Offsets.back() - start : start;
}

void View::OnWake() {
    // Qualified because the view's own onValueChanged hides that of the base.
    ScrollRectangle::onValueChanged.Add([this](float2 position) { OnScrolled(position); });
    OrrinExtUtil::ExtSetActive(itemRect, false);
}

void View::OnScrolled(float2 position) {
    const float now = Clamp01(position[axis()]);
    const bool isTowardsEnd = now < normalizedPos || (alwaysTop && now == 1);
    // A step without movement is dropped except at one edge: at 1 with alwaysTop, at 0 without it.
    const bool hasMoved = isTowardsEnd || now != normalizedPos || (!alwaysTop && now == 0);
    if (!isInit || !hasMoved) {
        return;
    }
    // In a vertical view, moving towards the end counts the window from the upper edge, and moving
    // back counts it from the lower.
    Rebuild(isTowardsEnd != vertical);
    normalizedPos = now;
    CallIfSet(onValueChanged, position, isTowardsEnd);
}

void View::MeasureOffsets() {
    const std::span<const float2> sizes = m_DataSizeArray ? *m_DataSizeArray : std::span<const float2>();
    m_Offsets.resize(sizes.size() + 1);
    const Axis along = axis();
    float offset = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // The gap belongs to the item before it, and the last has none: sizes 100, 50 and 80 with
        // a gap of 10 give 0, 110, 170 and 250.
        offset += sizes[i][along] + (i + 1 < sizes.size() ? interval : 0);
        m_Offsets[i + 1] = offset;
    }
}

void View::SetContent() {
    MeasureOffsets();
    float2 sizeDelta = content->sizeDelta();
    // The content stretches with the view, so its size delta is only the excess: 1000 in a view of
    // 400 gives 600. Shorter content gives a negative delta.
    sizeDelta[axis()] = m_Offsets.back() - viewRect()->rect().size()[axis()];
    content->SetSizeDelta(sizeDelta);
    totalContentLenth = Max(sizeDelta[axis()], 0.0f);
}

void View::Rebuild(bool isTopping) {
    MeasureOffsets();
    RefreshTopBottomIndex(isTopping);
    RefreshItem();
}

void View::RefreshTopBottomIndex(bool isTopping) {
    if (vertical && itemCount() > 0) {
        FindVerticalWindow(isTopping);
    } else {
        m_StartIndex = 0;
        // An empty list gives an end of -1 and so a count of 0.
        m_EndIndex = std::min(1, itemCount() - 1);
    }
}

void View::FindVerticalWindow(bool isTopping) {
    const auto clampToItems = [this](ptrdiff_t index) {
        return static_cast<int32_t>(std::clamp<ptrdiff_t>(index, 0, itemCount() - 1));
    };
    // The item that lies just after a point of the content, and the one just before it.
    const auto itemAfter = [&](float point) {
        return clampToItems(std::ranges::upper_bound(m_Offsets, point) - m_Offsets.begin() - 1);
    };
    const auto itemBefore = [&](float point) {
        // The two searches differ when a point lies on a boundary: with offsets 0, 110 and 170,
        // the point 110 gives item 1 after it and item 0 before it.
        return clampToItems(std::ranges::lower_bound(m_Offsets, point) - m_Offsets.begin() - 1);
    };

    const float height = viewRect()->rect().height;
    // Capped so that content pulled past its end does not push the window outside the items.
    const float hidden = Min(std::abs((isTopping ? content->offsetMin() : content->offsetMax()).y), totalContentLenth);
    // When counting from below, the hidden part lies under the view: 1000 long, 400 high and 100
    // hidden puts the top at 500.
    const float top = isTopping ? m_Offsets.back() - hidden - height : hidden;
    const int32_t first = itemAfter(top);
    const int32_t last = itemBefore(top + height);

    // One end is the item at the edge, and the other a view's height from that item's outer side; each has one more.
    const int32_t start = isTopping ? itemAfter(m_Offsets[last + 1] - height) : first;
    const int32_t end = isTopping ? last : itemBefore(m_Offsets[first] + height);
    // With ten items of 100, a view of 400 and the top at 250, counting from the upper edge gives
    // items 1 to 6. The minimum and maximum keep the first and last visible items in when the
    // counted span falls short of them.
    m_StartIndex = clampToItems(std::min(start - 1, first));
    m_EndIndex = clampToItems(std::max(end + 1, last));
}

void View::RefreshItem() {
    for (size_t i = 0; i < listObj.size(); ++i) {
        OrrinExtUtil::ExtSetActive(listObj[i], false);
    }
    // A fill that releases the view ends the walk.
    const std::shared_ptr<UpdateCall> call = updateCall;
    // The limits are read again in each round because a fill may change the window or the list.
    // The local pointer keeps the old callback alive, so a new one cannot share its address and
    // pass for it.
    for (int32_t i = 0; i < GetViewCount() && i <= std::ssize(listObj) && call == updateCall; ++i) {
        if (i == std::ssize(listObj)) {
            listObj.push_back(
                RectangleTransform::Of(OrrinExtUtil::Clone(itemRect->sceneObject(), content)->transform()));
        }
        const Ref<RectangleTransform> item = listObj[i];
        Util::AddChild(item->sceneObject(), content);
        item->sceneObject()->SetActive(true);
        SetItemPosition(item, m_StartIndex + i);
    }
}

void View::SetItemPosition(Ref<RectangleTransform> rt, int32_t realIndex) {
    const Ref<SceneObject> object = rt->sceneObject();
    object->SetName(std::to_string(realIndex));
    float2 position = rt->anchoredPosition();
    // Negated for a vertical list because y grows upwards: an offset of 110 becomes -110.
    position[axis()] = At(m_Offsets, realIndex) * (vertical ? -1.0f : 1.0f);
    rt->SetAnchoredPosition(position);
    // The local pointer keeps the function alive if it calls Refresh or Release while it runs.
    if (const std::shared_ptr<UpdateCall> call = updateCall) {
        (*call)(realIndex, object.instanceId(), object);
    }
}

} // namespace orrin
