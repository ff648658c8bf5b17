#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace orrin {

/// A world object that can be clicked. The game's own gesture receiver finds it through an `ObjectClickListener`.
class IObjectClick {
public:
    virtual ~IObjectClick() = default;

    virtual int32_t gestureOrder() const = 0;
    virtual bool IsEnable() const = 0;
    virtual bool EnableDoubleClick() const { return false; }
    virtual float LongClickTimeBegin() const = 0;
    virtual float LongClickTimeLength() const = 0;

    virtual void OnPress(float2 screenPos) = 0;
    virtual void OnClick(float2 screenPos, float3 worldPos) = 0;
    virtual void OnLongClickBegin(float2 screenPos, float3 worldPos) = 0;
    virtual void OnLongClickEnd(float2 screenPos, float3 worldPos, bool success) = 0;
    virtual void OnDoubleClick(float2 /*screenPos*/, float3 /*worldPos*/) {}
};

/// A world object that can be dragged, found through an `ObjectDragListener`.
class IObjectDrag {
public:
    virtual ~IObjectDrag() = default;

    virtual int32_t gestureOrder() const = 0;
    virtual bool isEnable() const = 0;

    virtual void OnDragBegin(float2 screenPos, float3 worldPos) = 0;
    virtual void OnDragUpdate(float2 screenPos, float2 screenDelta, float3 worldPos, float3 worldDelta) = 0;
    virtual void OnDragEnd(float2 screenPos, float2 screenOffset, float3 worldPos, float3 worldOffset) = 0;
    virtual void OnDragFailed(float2 screenPos, float2 screenOffset, float3 worldPos, float3 worldOffset) = 0;
};

/// By ascending `gestureOrder`, which is 0 for a missing object.
template <class Target>
int32_t CompareGestureOrder(const std::shared_ptr<Target>& a, const std::shared_ptr<Target>& b) {
    const int32_t first = a ? a->gestureOrder() : 0;
    const int32_t second = b ? b->gestureOrder() : 0;
    return (first > second) - (first < second);
}

/// Leads from a collider to whoever takes its clicks.
class ObjectClickListener : public Component {
public:
    bool ClickEnable() const { return clickObj && clickObj->IsEnable(); }
    int32_t CompareTo(const ObjectClickListener& other) const { return CompareGestureOrder(clickObj, other.clickObj); }

    std::shared_ptr<IObjectClick> clickObj;
};

/// Leads from a collider to whoever takes its drags.
class ObjectDragListener : public Component {
public:
    bool needDrag() const { return dragObj && dragObj->isEnable(); }
    int32_t CompareTo(const ObjectDragListener& other) const { return CompareGestureOrder(dragObj, other.dragObj); }

    std::shared_ptr<IObjectDrag> dragObj;
};

} // namespace orrin
