/*
 * Sets the size of its own rectangle, one axis at a time, to the minimum or preferred size that
 * Layout::Measure gathers from the sources on the same object.
 */
#include "engine/canvas/layout/ContentFitter.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void ContentFitter::Describe(TypeBuilder<ContentFitter>& type) {
    type.Base<LayoutController>()
        .Field("horizontalFit", &ContentFitter::m_HorizontalFit)
        .Field("verticalFit", &ContentFitter::m_VerticalFit);
}

void ContentFitter::SetFit(FitMode horizontal, FitMode vertical) {
    m_HorizontalFit = horizontal;
    m_VerticalFit = vertical;
    SetDirty();
}

void ContentFitter::Arrange(Axis axis) {
    // An unconstrained axis is not touched, so it keeps the size that it was given elsewhere.
    if (fit(axis) != FitMode::Unconstrained) {
        const LayoutSizes sizes = Layout::Measure(*rectTransform(), axis);
        rectTransform()->SetSize(axis, fit(axis) == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

} // namespace orrin::engine
