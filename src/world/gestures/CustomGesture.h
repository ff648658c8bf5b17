#pragma once

#include "engine/math/Vector.h"

namespace orrin {

enum class GestureLayer : int32_t { SceneLayer, UILayer, BlockLayer };

/// The base of a receiver of gestures, which also implements one or more of the three interfaces below. Positions are
/// screen pixels, and a method that answers true takes the gesture. It leaves `GestureManager` when it is destroyed.
class CustomGesture : NonCopyable {
public:
    CustomGesture(GestureLayer layer, int32_t sortingOrder)
        : order(static_cast<int64_t>(layer) * k_OrdersPerLayer + sortingOrder), m_Layer(layer) {}
    virtual ~CustomGesture();

    int32_t CompareTo(const CustomGesture& other) const { return (order > other.order) - (order < other.order); }

    /// The terrain under a screen point of the main camera; where there is none, the ground at height 0.
    static void GetScreenAndTerrainPos(float x, float y, float2& screenPos, float3& terrainWorldPos);

    /// The highest is asked first.
    const int64_t order;
    const GestureLayer m_Layer;

private:
    static constexpr int64_t k_OrdersPerLayer = 10'000'000;
};

class IGestureClick {
public:
    virtual ~IGestureClick() = default;

    /// Seconds until a press becomes a long one; with 0.01 or less it never does.
    virtual float longClickTimeStart() const = 0;
    /// Seconds that it must be held from then on.
    virtual float longClickTimeLength() const = 0;

    virtual bool OnPress(float x, float y) = 0;
    virtual void OnLongClickBegin(float x, float y) = 0;
    virtual void OnLongClickEnd(float x, float y) = 0;
    virtual void OnLongClickFailed(float x, float y) = 0;
    virtual void OnClick(float x, float y) = 0;
};

class IGestureDrag {
public:
    virtual ~IGestureDrag() = default;

    /// Where the finger landed. The deltas that follow add up to its whole travel.
    virtual bool OnDragBegin(float x, float y) = 0;
    virtual void OnDragUpdate(float x, float y, float deltaX, float deltaY) = 0;
    virtual void OnDragEnd(float x, float y) = 0;
    virtual void OnDragFailed(float x, float y) = 0;
};

class IGestureScale {
public:
    virtual ~IGestureScale() = default;

    virtual bool OnScaleBegin(float focusX, float focusY, float ScaleMultiplier) = 0;
    /// Since the previous update; above 1 when the fingers part.
    virtual void OnScaleUpdate(float ScaleMultiplier) = 0;
    virtual void OnScaleEnd() = 0;
};

} // namespace orrin
