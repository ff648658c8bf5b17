/*
 * Gives layout groups their shared arithmetic: which children take part, where a run of them
 * begins, and how a child is put at an offset from the top left edge. A derived group walks the
 * children, gets a start from StartOf and hands each offset to Place.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void Padding::Describe(TypeBuilder<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<LayoutController>()
        .Field("padding", &LayoutGroup::m_Padding)
        .Field("childAlignment", &LayoutGroup::m_ChildAlignment);
}

int LayoutGroup::layoutChildCount() const {
    int count = 0;
    ForEachLayoutChild([&count](const RectangleTransform&) { ++count; });
    return count;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    // With a size of 100, padding of 10 on both sides and a length of 40, 40 is spare; a fraction
    // of 0.5 starts the run at 10 + 20 = 30.
    const float spare = rectTransform()->rect().size()[axis] - m_Padding.total(axis) - length;
    return m_Padding.before(axis) + spare * FractionsOf(m_ChildAlignment)[axis];
}

void LayoutGroup::Place(RectangleTransform& child, Axis axis, float offset, std::optional<float> size) {
    constexpr float2 k_TopLeft{0, 1};
    child.SetAnchors(k_TopLeft, k_TopLeft);
    if (size) {
        child.SetSize(axis, *size);
    }
    // Taken after SetSize, since the distance from edge to pivot depends on the new size. A height
    // of 20 with its pivot at 0.5 gives 10.
    const float toPivot = child.sizeDelta()[axis] * std::abs(child.pivot()[axis] - k_TopLeft[axis]);
    float2 position = child.anchoredPosition();
    // Offsets grow downwards but y grows upwards, hence the minus: offset 30 and toPivot 10 give y
    // = -40.
    position[axis] = axis == k_Horizontal ? offset + toPivot : -offset - toPivot;
    child.SetAnchoredPosition(position);
}

Ref<RectangleTransform> LayoutGroup::AsLayoutChild(Ref<Transform> child) {
    const Ref<LayoutElement> element = FindEnabled<LayoutElement>(*child);
    const bool takesPart = child->sceneObject()->activeInHierarchy() && !(element && element->ignoreLayout());
    return takesPart ? RectangleTransform::Of(child) : nullptr;
}

} // namespace orrin::engine
