#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace orrin::engine {

/// What fixes the shape of a grid; a flexible one has as many columns as fit.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Sets its children in cells of one size, from the top left: row by row, or column by column when the number of rows
/// is fixed.
class GridGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridGroup>& type);

    float2 cellSize() const { return m_CellSize; }
    void SetCellSize(float2 size) { Change(m_CellSize, size); }
    float2 spacing() const { return m_Spacing; }
    void SetSpacing(float2 spacing) { Change(m_Spacing, spacing); }
    void SetConstraint(GridConstraint constraint, int count);

    LayoutSizes MeasureLayout(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    /// The columns and rows that the children take up.
    int2 shape() const;
    float LengthOf(int cells, Axis axis) const;

    float2 m_CellSize{100};
    float2 m_Spacing{0};
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace orrin::engine
