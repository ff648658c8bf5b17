/*
 * Carries sizes set by hand for one object and hands them to the layout one axis at a time;
 * nothing is arranged here, a change only marks the rectangle for a later rebuild.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Base<CanvasBehaviour>()
        .Field("minSize", &LayoutElement::m_MinSize)
        .Field("preferredSize", &LayoutElement::m_PreferredSize)
        .Field("flexibleSize", &LayoutElement::m_FlexibleSize)
        .Field("ignoreLayout", &LayoutElement::m_IgnoreLayout);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    m_IgnoreLayout = ignore;
    SetDirty();
}

LayoutSizes LayoutElement::MeasureLayout(Axis axis) {
    return {m_MinSize[axis], m_PreferredSize[axis], m_FlexibleSize[axis]};
}

void LayoutElement::Change(float2& field, float2 value) {
    // The field takes the new value either way, but an equal one asks for no rebuild.
    if (std::exchange(field, value) != value) {
        SetDirty();
    }
}

} // namespace orrin::engine
