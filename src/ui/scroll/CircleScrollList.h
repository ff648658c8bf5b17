#pragma once

#include <functional>

#include "engine/input/events/EventHandlers.h"
#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"
#include "ui/scroll/CircleScrollListItem.h"

namespace orrin {

/// The side of the screen that the visible arc faces.
enum class EScrollDir : int32_t { Top, Bottom, Left, Right };

/// How the items follow the first; `Center` puts them on both sides in turn.
enum class EClockDir : int32_t { Clockwise, AntiClockwise, Center };

/// Items on a circle that a drag turns. When the drag ends, the nearest item snaps to the focus. Angles are in degrees,
/// counter-clockwise from the right.
class CircleScrollList : public Component, public DragHandler {
public:
    using CreateItemAct = std::function<void(int32_t index, Ref<SceneObject> item)>;

    static void Describe(TypeBuilder<CircleScrollList>& type);

    /// The shorter turn that takes an item to the focus, in (-180, 180].
    static float CalDeltaAngle(float focusAngle, float itemAngle);

    /// Disposes first, so set the focus callback afterwards.
    void Init(int32_t count, const CreateItemAct& createItemAct = {});
    /// Destroys the items, ends a snap and drops the focus callback.
    void Dispose();
    /// Logs an error unless the item template's pivot and anchors are in the middle.
    void Check() const;

    /// Told the item in focus at the end of each snap.
    void SetFocusCallBack(std::function<void(int32_t index)> onFocus) { _onFucus = std::move(onFocus); }
    /// Snaps that item to the focus.
    void Focus(int32_t index);
    /// Turns by this much over `TweenDuration`.
    void StartTween(float deltaAngle);
    /// Turns as a drag of this many pixels does.
    void Move(float2 deltaPos) { Turn(CalDeltaAngle(deltaPos)); }

    float CalDeltaAngle(float2 deltaPos) const;
    /// Relative to the centre.
    float2 CalPointOnCircle(float angle) const;
    /// From 0 at the focus to 1 opposite it.
    float CalCurveRate(float itemAngle) const;

    /// The one nearest to the focus, or null. It is good until the next `Init` or `Dispose`.
    const CircleScrollListItem* GetFocusItem() const;
    /// Whether that item lies on the focus.
    bool IsAlignFocus(const CircleScrollListItem*& closerItem) const;

    void UpdateAllChildren();
    /// Only the items that touch the viewport are active.
    void UpdateAllChildrenActiveState();
    /// In the viewport's space.
    Bounds GetItemBounds(const RectangleTransform& item) const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Ref<RectangleTransform> ViewPort;
    Ref<RectangleTransform> Content;
    Ref<Transform> ItemPrefab;
    bool Interactable = true;
    EScrollDir ScrollDir = EScrollDir::Right;
    float2 CircleCenter{};
    float Radius = 200;
    float ItemSpaceAngle = 20;
    float StartAngle = 0;
    EClockDir LayoutDir = EClockDir::Clockwise;
    /// In [0, 360).
    float FocusAngle = 0;
    /// Degrees for each pixel of a drag.
    float Intensity = 0.2f;
    float TweenDuration = 0.2f;
    /// An item's scale over `CalCurveRate`.
    Curve ItemScaleCurve = Curve::Linear(0, 1, 1, 1);

private:
    void OnFrame() override;

    void InitItems(int32_t count, const CreateItemAct& createItemAct);
    float CalItemInitialAngle(int32_t totalCount, int32_t i) const;
    float DistanceToFocus(const CircleScrollListItem& item) const;
    void Turn(float angle);

    std::vector<CircleScrollListItem> _items;
    Bounds _viewportBounds;
    std::function<void(int32_t)> _onFucus;
    float2 _lastPointerPos{};

    bool _isPlayTween = false;
    float _tweenTotalAngle = 0;
    float _tweenPassTime = 0;
    /// The part of the snap that has been turned.
    float _lastAngle = 0;
};

} // namespace orrin
