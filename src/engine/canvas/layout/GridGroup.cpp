/*
 * Measures and places children in equal cells. Both go through shape(), which turns the child
 * count and the constraint into columns and rows. A flexible grid takes its columns from the
 * current width, so its height is right only once the horizontal axis has been arranged.
 */
#include "engine/canvas/layout/GridGroup.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void GridGroup::Describe(TypeBuilder<GridGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridGroup::m_CellSize)
        .Field("spacing", &GridGroup::m_Spacing)
        .Field("constraint", &GridGroup::m_Constraint)
        .Field("constraintCount", &GridGroup::m_ConstraintCount);
}

void GridGroup::SetConstraint(GridConstraint constraint, int count) {
    m_Constraint = constraint;
    Change(m_ConstraintCount, count);
}

LayoutSizes GridGroup::MeasureLayout(Axis axis) {
    const auto padded = [&](int cells) { return padding().total(axis) + LengthOf(cells, axis); };
    // With 10 children the minimum is the width of one column and the preferred width that of 4,
    // the square root of 10 rounded up.
    if (axis == k_Horizontal && m_Constraint == GridConstraint::Flexible) {
        // Its shape follows from its width, so it cannot ask for a width by its shape: it asks to be square.
        return {padded(1), padded(CeilToInt(std::sqrt(layoutChildCount())))};
    }
    const float length = padded(shape()[axis]);
    return {length, length};
}

void GridGroup::Arrange(Axis axis) {
    // Without children there are no lines; the grid then counts as one cell when its start is
    // worked out.
    const int2 cells = Max(shape(), int2(1));
    const float start = StartOf(axis, LengthOf(cells[axis], axis));
    const Axis filledFirst = m_Constraint == GridConstraint::FixedRowCount ? k_Vertical : k_Horizontal;
    int index = 0;
    ForEachLayoutChild([&](RectangleTransform& child) {
        // The remainder runs along a line and the quotient counts lines: with 3 columns, child 4
        // is in column 1 of row 1.
        const int cell = axis == filledFirst ? index % cells[filledFirst] : index / cells[filledFirst];
        Place(child, axis, start + static_cast<float>(cell) * (m_CellSize + m_Spacing)[axis], m_CellSize[axis]);
        ++index;
    });
}

int2 GridGroup::shape() const {
    constexpr float k_RoundingSlack = 0.001f;
    // One spacing is added because n cells have only n - 1 gaps: a width of 320 with cells of 100
    // and gaps of 10 gives 330 / 110, so 3 fit. The slack saves a column that rounding would lose.
    const float room = rectTransform()->rect().width - padding().total(k_Horizontal) + m_Spacing.x + k_RoundingSlack;
    const int fitting = FloorToInt(room / (m_CellSize.x + m_Spacing.x));
    const int count = layoutChildCount();
    const int perLine = Clamp(m_Constraint == GridConstraint::Flexible ? fitting : m_ConstraintCount, 1, Max(count, 1));
    // Rounds up, so 7 children at 3 per line take 3 lines. The clamp above keeps the divisor at 1
    // or more.
    const int lines = (count + perLine - 1) / perLine;
    return m_Constraint == GridConstraint::FixedRowCount ? int2(lines, perLine) : int2(perLine, lines);
}

float GridGroup::LengthOf(int cells, Axis axis) const {
    // The last cell has no gap after it: 3 cells of 100 with gaps of 10 are 320 long.
    return cells > 0 ? static_cast<float>(cells) * (m_CellSize + m_Spacing)[axis] - m_Spacing[axis] : 0;
}

} // namespace orrin::engine
