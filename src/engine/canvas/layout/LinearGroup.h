#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace orrin::engine {

/// Sets its children one after another along an axis.
class LinearGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearGroup>& type);

    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { Change(m_Spacing, spacing); }
    /// For each axis: whether the group sizes its children by what they ask for, or takes them as they are.
    void SetControlsChildSize(bool2 controls) { Change(m_ControlsChildSize, controls); }
    /// For each axis: whether every child takes a share of the spare room.
    void SetExpandsChildren(bool2 expands) { Change(m_ExpandsChildren, expands); }

    LayoutSizes MeasureLayout(Axis axis) override;
    void Arrange(Axis axis) override { axis == m_Direction ? ArrangeAlong(axis) : ArrangeAcross(axis); }

protected:
    explicit LinearGroup(Axis direction) : m_Direction(direction) {}

private:
    LayoutSizes SizesOf(const RectangleTransform& child, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
    /// The child fills the slot if the group controls its size, and is aligned in it if not.
    void PlaceInSlot(RectangleTransform& child, Axis axis, float offset, float length) const;

    const Axis m_Direction;
    float m_Spacing = 0;
    bool2 m_ControlsChildSize{false};
    bool2 m_ExpandsChildren{false};
};

/// From left to right.
class HorizontalGroup : public LinearGroup {
public:
    static void Describe(TypeBuilder<HorizontalGroup>& type);

    HorizontalGroup() : LinearGroup(k_Horizontal) {}
};

/// From top to bottom.
class VerticalGroup : public LinearGroup {
public:
    static void Describe(TypeBuilder<VerticalGroup>& type);

    VerticalGroup() : LinearGroup(k_Vertical) {}
};

} // namespace orrin::engine
