#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace orrin::engine {

/// Plain, because it subscripts vectors: `size[axis]`.
enum Axis : int { k_Horizontal, k_Vertical };

/// The upright rectangle around a transformed one, seen along z.
Rect TransformRect(const float4x4& matrix, const Rect& rect);

/// A transform with a rectangle, placed relative to its parent's. It needs no canvas.
///
/// The anchors are fractions of the parent's rectangle. The size is that of the space between them plus `sizeDelta`,
/// and the pivot lies `anchoredPosition` away from the same fraction of that space. The offsets and the local position
/// are other views of the same state: write any, and all follow at once.
class RectangleTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectangleTransform>& type);

    /// The transform as a rectangle; empty when it is a plain one.
    static Ref<RectangleTransform> Of(Ref<Transform> transform);
    /// A new object of 100 by 100 at the centre of `parent`.
    static Ref<RectangleTransform> Create(std::string name, Ref<Transform> parent = nullptr);

    /// In local space, where the pivot is the origin and y points up.
    Rect rect() const { return m_Rect; }

    float2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(float2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    float2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(float2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(float2 min, float2 max);

    float2 pivot() const { return m_Pivot; }
    void SetPivot(float2 pivot);

    float2 anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(float2 position);
    /// With the local z.
    float3 anchoredPosition3D() const { return {m_AnchoredPosition, localPosition().z}; }
    void SetAnchoredPosition3D(float3 position);

    float2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(float2 size);
    /// Gives one side of `rect` this length, whatever the anchors.
    void SetSize(Axis axis, float size);

    /// From the lower anchor to the bottom left corner.
    float2 offsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    void SetOffsetMin(float2 offset) { SetOffsets(offset, offsetMax()); }
    /// From the upper anchor to the top right corner.
    float2 offsetMax() const { return m_AnchoredPosition + m_SizeDelta * (1.0f - m_Pivot); }
    void SetOffsetMax(float2 offset) { SetOffsets(offsetMin(), offset); }
    void SetOffsets(float2 min, float2 max);

    /// Makes it cover its parent, and follow it.
    void FillParent();

    /// Bottom left, top left, top right, bottom right.
    std::array<float3, 4> worldCorners() const;

    /// Changes whenever an object below, or something to draw there, has come, gone or changed its place.
    uint32_t hierarchyVersion() const { return m_HierarchyVersion; }

private:
    friend class CanvasBehaviour;

    static constexpr float k_DefaultSize = 100;

    void OnLoaded() override { Refresh(); }
    void OnAttached() override { Refresh(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void OnLocalPositionChanged() override;
    void OnChildrenChanged(const Transform& parent) override;

    /// Empty under a plain transform.
    Rect parentRect() const;
    /// The point of the parent's space from which the anchored position counts.
    float2 anchorPoint() const;

    /// Brings this rectangle and those below it up to date, and only then tells their components.
    void Refresh();
    void Recompute(std::vector<Component*>& listeners);

    float2 m_AnchorMin{0.5f};
    float2 m_AnchorMax{0.5f};
    float2 m_Pivot{0.5f};
    float2 m_AnchoredPosition{0};
    float2 m_SizeDelta{k_DefaultSize};
    Rect m_Rect{-k_DefaultSize / 2, -k_DefaultSize / 2, k_DefaultSize, k_DefaultSize};
    uint32_t m_HierarchyVersion = 0;
    /// The local position is being derived from the anchored one, which must not be derived back with rounding.
    bool m_IsPlacing = false;
};

} // namespace orrin::engine
