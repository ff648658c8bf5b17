/*
 * Lays children out in a row or a column. MeasureLayout joins their sizes into what the group
 * itself asks for, and ArrangeAlong uses the same totals to split the group's real length into
 * slots. ArrangeAcross treats each child alone on the other axis. Both go through SizesOf, so
 * measuring and placing agree on what a child wants.
 */
#include "engine/canvas/layout/LinearGroup.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void LinearGroup::Describe(TypeBuilder<LinearGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearGroup::m_Spacing)
        .Field("controlsChildSize", &LinearGroup::m_ControlsChildSize)
        .Field("expandsChildren", &LinearGroup::m_ExpandsChildren);
}

void HorizontalGroup::Describe(TypeBuilder<HorizontalGroup>& type) {
    type.Base<LinearGroup>();
}

void VerticalGroup::Describe(TypeBuilder<VerticalGroup>& type) {
    type.Base<LinearGroup>();
}

LayoutSizes LinearGroup::MeasureLayout(Axis axis) {
    const bool isAlong = axis == m_Direction;
    // Along the direction sizes add up; across it the largest child decides.
    const auto join = [isAlong](float total, float size) { return isAlong ? total + size : Max(total, size); };
    LayoutSizes total{0, 0, 0};
    int count = 0;
    ForEachLayoutChild([&](const RectangleTransform& child) {
        const LayoutSizes sizes = SizesOf(child, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
        ++count;
    });
    // Three children have two gaps; Max keeps an empty group from getting a negative one.
    const float gaps = isAlong ? m_Spacing * static_cast<float>(Max(count - 1, 0)) : 0;
    const float margins = padding().total(axis) + gaps;
    return {total.min + margins, total.preferred + margins, total.flexible};
}

LayoutSizes LinearGroup::SizesOf(const RectangleTransform& child, Axis axis) const {
    const float own = child.sizeDelta()[axis];
    // A child whose size is not controlled has its present size as both minimum and preferred, so
    // it neither shrinks nor grows.
    LayoutSizes sizes = m_ControlsChildSize[axis] ? Layout::Measure(child, axis) : LayoutSizes{own, own, 0};
    if (m_ExpandsChildren[axis]) {
        sizes.flexible = Max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void LinearGroup::ArrangeAlong(Axis axis) {
    const float length = rectTransform()->rect().size()[axis];
    const LayoutSizes total = MeasureLayout(axis);
    const float spare = length - total.preferred;
    // Between the two totals all children shrink in step: with a minimum of 100, a preferred 200
    // and a length of 150 this is 0.5, so each slot is halfway between its own two sizes.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, length);
    // Room per unit of flexible size: 100 spare and a total of 2 give 50 for each unit.
    const float share = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
    const bool leavesRoom = spare > 0 && total.flexible == 0;

    // Alignment matters only when no child takes up the spare room. The measured total includes
    // the padding, which StartOf subtracts itself, so it is taken off here to count once.
    float offset = leavesRoom ? StartOf(axis, total.preferred - padding().total(axis)) : padding().before(axis);
    ForEachLayoutChild([&](RectangleTransform& child) {
        const LayoutSizes sizes = SizesOf(child, axis);
        const float slot = Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * share;
        PlaceInSlot(child, axis, offset, slot);
        offset += slot + m_Spacing;
    });
}

void LinearGroup::ArrangeAcross(Axis axis) {
    const float room = rectTransform()->rect().size()[axis] - padding().total(axis);
    ForEachLayoutChild([&](RectangleTransform& child) {
        const LayoutSizes sizes = SizesOf(child, axis);
        // A flexible child may fill the room, another stops at its preferred size: with a room of
        // 80 and a preferred 50 the slot is 50, which StartOf then aligns.
        const float slot = Clamp(room, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
        PlaceInSlot(child, axis, StartOf(axis, slot), slot);
    });
}

void LinearGroup::PlaceInSlot(RectangleTransform& child, Axis axis, float offset, float length) const {
    if (m_ControlsChildSize[axis]) {
        Place(child, axis, offset, length);
    } else {
        // The slot can be longer than the child, as when it takes a flexible share, so the
        // difference is split by the alignment and the size is left alone.
        const float spare = length - child.sizeDelta()[axis];
        Place(child, axis, offset + spare * FractionsOf(childAlignment())[axis], std::nullopt);
    }
}

} // namespace orrin::engine
