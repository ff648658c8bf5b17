/*
 * Lays clones of a template on a circle and turns them together. Drags and snaps both end in Turn,
 * which adds to each item's angle and then calls UpdateAllChildren to derive position, scale and
 * active state from it. A snap is a turn spread over frames by OnFrame, and the focus callback
 * follows its last step. Init has to run first, since it creates the items and measures the
 * viewport.
 */
#include "ui/scroll/CircleScrollList.h"

#include "core/app/OrrinTime.h"
#include "core/logging/LOG.h"
#include "engine/base/Callback.h"
#include "engine/base/strings/Format.h"
#include "engine/scene/types/Describe.h"
#include "ui/scroll/BoundsUtil.h"

namespace orrin {
namespace {

using List = CircleScrollList;

constexpr float k_FullTurn = CircleScrollListItem::k_FullTurn;
constexpr float k_HalfTurn = k_FullTurn / 2;
constexpr float k_QuarterTurn = k_FullTurn / 4;
// A length, not an angle: at a radius of 200 it is about 0.003 degrees.
constexpr float k_AlignedDistance = 0.01f;

} // namespace

void List::Describe(TypeBuilder<List>& type) {
    type.Field("ViewPort", &List::ViewPort)
        .Field("Content", &List::Content)
        .Field("ItemPrefab", &List::ItemPrefab)
        .Field("Interactable", &List::Interactable)
        .Field("ScrollDir", &List::ScrollDir)
        .Field("CircleCenter", &List::CircleCenter)
        .Field("Radius", &List::Radius)
        .Field("ItemSpaceAngle", &List::ItemSpaceAngle)
        .Field("StartAngle", &List::StartAngle)
        .Field("LayoutDir", &List::LayoutDir)
        .Field("FocusAngle", &List::FocusAngle)
        .Field("Intensity", &List::Intensity)
        .Field("TweenDuration", &List::TweenDuration)
        .Field("ItemScaleCurve", &List::ItemScaleCurve);
}

float List::CalDeltaAngle(float focusAngle, float itemAngle) {
    if (Approximately(itemAngle, focusAngle)) {
        return 0;
    }
    // Written as a negation so that a NaN is refused too.
    if (!(focusAngle > -k_QuarterTurn && focusAngle < k_FullTurn)) {
        LOG::ERROR(Format("FocusAngle value error! {0}", focusAngle));
        return 0;
    }
    // Item angles are in [0, 360), so one full turn is enough to correct the direct way. With the
    // focus at 350 and the item at 10, the direct 340 becomes -20; with the two swapped, -340
    // becomes 20.
    const float direct = focusAngle - itemAngle;
    if (focusAngle < k_HalfTurn) {
        return itemAngle < focusAngle + k_HalfTurn ? direct : direct + k_FullTurn;
    }
    return itemAngle >= focusAngle - k_HalfTurn ? direct : direct - k_FullTurn;
}

void List::Init(int32_t count, const CreateItemAct& createItemAct) {
    Dispose();
    if (ViewPort) {
        const Rect view = ViewPort->rect();
        // Centre and half size, with no depth, to match the flat boxes of GetItemBounds. It is
        // measured only here, so a viewport resized later needs another Init.
        _viewportBounds = {{view.center(), 0}, {view.size() / 2.0f, 0}};
    }
    InitItems(count, createItemAct);
    UpdateAllChildren();
}

void List::InitItems(int32_t count, const CreateItemAct& createItemAct) {
    for (int32_t i = 0; i < count; ++i) {
        const Ref<SceneObject> clone = ItemPrefab->sceneObject()->Clone(Content);
        clone->SetActive(true);
        // The item is stored before its callback runs, but is placed and scaled only after all
        // have been created.
        _items.emplace_back(clone->transform(), i, CalItemInitialAngle(count, i));
        if (createItemAct) {
            createItemAct(i, clone);
        }
    }
}

float List::CalItemInitialAngle(int32_t totalCount, int32_t i) const {
    if (LayoutDir != EClockDir::Center) {
        return StartAngle + ItemSpaceAngle * static_cast<float>(LayoutDir == EClockDir::Clockwise ? -i : i);
    }
    // An odd count has an item on the start angle, an even one a gap.
    const int32_t halfSteps = totalCount % 2 == 1 ? i + i % 2 : i - i % 2 + 1;
    // With a spacing of 20 and a start of 0, three items get 0, -20 and 20, and four get 10, -10,
    // 30 and -30.
    return StartAngle + ItemSpaceAngle / 2 * static_cast<float>(i % 2 == 1 ? -halfSteps : halfSteps);
}

void List::Dispose() {
    _isPlayTween = false;
    _onFucus = nullptr;
    // The list is emptied first, so code that runs during the destruction finds no dying items in
    // it.
    for (const CircleScrollListItem& item : std::exchange(_items, {})) {
        item.Dispose();
    }
}

void List::Check() const {
    constexpr float2 k_Middle{0.5f};
    const Ref<RectangleTransform> item = RectangleTransform::Of(ItemPrefab);
    if (item->pivot() != k_Middle || item->anchorMin() != k_Middle || item->anchorMax() != k_Middle) {
        LOG::ERROR("parameter error! probably cause calculate error");
    }
}

void List::Focus(int32_t index) {
    if (index < 0 || index >= std::ssize(_items)) {
        LOG::ERROR("index out of range!");
        return;
    }
    // An item already on the focus starts a snap of 0 degrees, so the callback still comes.
    StartTween(CalDeltaAngle(FocusAngle, _items[index].Angle()));
}

void List::StartTween(float deltaAngle) {
    // Replaces a snap that is still running: what it has turned stays, and the rest is dropped.
    _tweenTotalAngle = deltaAngle;
    _isPlayTween = true;
    _tweenPassTime = 0;
    _lastAngle = 0;
}

void List::OnFrame() {
    if (!_isPlayTween) {
        return;
    }
    _tweenPassTime += OrrinTime::deltaTime;
    const bool isOver = _tweenPassTime >= TweenDuration;
    // This is the whole turn due by now, and only its difference from the last frame is applied,
    // so the snap ends on the exact total. For 20 degrees in 0.2 s, 0.05 s gives 5 and 0.15 s
    // gives 15, a step of 10. A duration of 0 is over at once and never divides.
    const float applied = _tweenTotalAngle * (isOver ? 1 : _tweenPassTime / TweenDuration);
    // Cleared before the turn and the callback, so that a snap started from either is kept.
    _isPlayTween = !isOver;
    Turn(applied - std::exchange(_lastAngle, applied));
    if (isOver && !_items.empty()) {
        CallIfSet(_onFucus, GetFocusItem()->Index());
    }
}

void List::Turn(float angle) {
    for (CircleScrollListItem& item : _items) {
        item.AddAngle(angle);
    }
    UpdateAllChildren();
}

float List::CalDeltaAngle(float2 deltaPos) const {
    const bool isSideways = ScrollDir == EScrollDir::Top || ScrollDir == EScrollDir::Bottom;
    const bool isReversed = ScrollDir == EScrollDir::Top || ScrollDir == EScrollDir::Left;
    // At an intensity of 0.2, a drag of 50 pixels to the right gives -10 degrees for Top:
    // clockwise, so items at the top of the circle follow the pointer.
    return (isSideways ? deltaPos.x : deltaPos.y) * (isReversed ? -Intensity : Intensity);
}

float2 List::CalPointOnCircle(float angle) const {
    return Radius * float2(std::cos(angle * k_DegToRad), std::sin(angle * k_DegToRad));
}

float List::CalCurveRate(float itemAngle) const {
    // Folds the difference at half a turn: an item at 350 with the focus at 0 gives 10 / 180, the
    // same as one at 10.
    return PingPong(itemAngle - FocusAngle, k_HalfTurn) / k_HalfTurn;
}

float List::DistanceToFocus(const CircleScrollListItem& item) const {
    // Measured between points, so 359 and 1 degrees are close without any wrapping.
    return Distance(CalPointOnCircle(item.Angle()), CalPointOnCircle(FocusAngle));
}

const CircleScrollListItem* List::GetFocusItem() const {
    const auto nearest =
        std::ranges::min_element(_items, {}, [this](const auto& item) { return DistanceToFocus(item); });
    return nearest == _items.end() ? nullptr : &*nearest;
}

bool List::IsAlignFocus(const CircleScrollListItem*& closerItem) const {
    // Set whatever the answer is, and null for an empty list; OnEndDrag snaps to it when the
    // answer is false.
    closerItem = GetFocusItem();
    return closerItem && DistanceToFocus(*closerItem) <= k_AlignedDistance;
}

void List::UpdateAllChildren() {
    for (const CircleScrollListItem& item : _items) {
        const float scale = ItemScaleCurve.Evaluate(CalCurveRate(item.Angle()));
        item.SetRectTrans(CircleCenter + CalPointOnCircle(item.Angle()), float3(scale));
    }
    // Comes after the placing, because the visibility test reads the items' world corners.
    UpdateAllChildrenActiveState();
}

void List::UpdateAllChildrenActiveState() {
    // By index, since an item's hooks may change the list.
    for (size_t i = 0; ViewPort && i < _items.size(); ++i) {
        // A copy, since a reference into the list would dangle if a hook made it grow or emptied
        // it.
        const CircleScrollListItem item = _items[i];
        item.UpdateActiveState(GetItemBounds(*item.RectTransform()).Overlaps(_viewportBounds));
    }
}

Bounds List::GetItemBounds(const RectangleTransform& item) const {
    return BoundsUtil::InternalGetBounds(item.worldCorners(), ViewPort->worldToLocalMatrix());
}

void List::OnBeginDrag(PointerEvent& event) {
    if (Interactable) {
        _lastPointerPos = event.position;
    }
}

void List::OnDrag(PointerEvent& event) {
    if (Interactable) {
        Move(event.position - std::exchange(_lastPointerPos, event.position));
    }
}

void List::OnEndDrag(PointerEvent&) {
    const CircleScrollListItem* closerItem = nullptr;
    if (Interactable && !_items.empty() && !IsAlignFocus(closerItem)) {
        Focus(closerItem->Index());
    }
}

} // namespace orrin
