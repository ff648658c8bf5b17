#pragma once

#include <optional>

#include "engine/canvas/layout/Alignment.h"
#include "engine/canvas/layout/Layout.h"

namespace orrin::engine {

struct Padding {
    static void Describe(TypeBuilder<Padding>& type);

    /// At the left or at the top.
    float before(Axis axis) const { return axis == k_Horizontal ? left : top; }
    float total(Axis axis) const { return axis == k_Horizontal ? left + right : top + bottom; }

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// The base of the components that place their children. Override `Arrange`, and `MeasureLayout` for a group that has
/// a size of its own to ask for.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    const Padding& padding() const { return m_Padding; }
    void SetPadding(const Padding& padding) { Change(m_Padding, padding); }
    Alignment childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(Alignment alignment) { Change(m_ChildAlignment, alignment); }

    LayoutSizes MeasureLayout(Axis) override { return {}; }
    bool arrangesChildren() const final { return true; }

protected:
    /// The children that take part, in order: the active rectangles that do not ignore the layout.
    int layoutChildCount() const;
    template <class Visit>
    void ForEachLayoutChild(Visit visit) const {
        const Ref<Transform> own = transform();
        for (int i = 0; own && i < own->childCount(); ++i) {
            if (const Ref<RectangleTransform> child = AsLayoutChild(own->GetChild(i))) {
                visit(*child);
            }
        }
    }

    /// Where children that need `length` together begin, from the left or the top edge.
    float StartOf(Axis axis, float length) const;
    /// Puts the child's left or top edge `offset` from the group's, and gives it `size` when there is one.
    static void Place(RectangleTransform& child, Axis axis, float offset, std::optional<float> size);

    template <class V>
    void Change(V& field, const V& value) {
        field = value;
        SetDirty();
    }

private:
    static Ref<RectangleTransform> AsLayoutChild(Ref<Transform> child);

    Padding m_Padding;
    Alignment m_ChildAlignment = Alignment::UpperLeft;
};

} // namespace orrin::engine
