/*
 * Places the children along an arc in one pass. `Set` works out half the arc first, because both
 * the starting angle and the background's fill depend on it.
 */
#include "ui/layout/UICircularPosition.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UICircularPosition::Describe(TypeBuilder<UICircularPosition>& type) {
    type.Base<LayoutGroup>()
        .Field("Offset", &UICircularPosition::Offset)
        .Field("angleSpace", &UICircularPosition::angleSpace)
        .Field("m_Bg", &UICircularPosition::m_Bg)
        .Field("isShowDown", &UICircularPosition::isShowDown)
        .Field("m_ScaleWithWidth", &UICircularPosition::m_ScaleWithWidth);
}

void UICircularPosition::Set() {
    const float2 size = rectTransform()->sizeDelta();
    radius = size.y / 2;
    // Three children with a space of 30 and an offset of 10 give (60 + 20) / 2 = 40, so they sit
    // at -30, 0 and 30 degrees.
    amendmentAngle = (angleSpace * static_cast<float>(layoutChildCount() - 1) + 2 * Offset) / 2;

    const float turn = isShowDown ? 1 : -1;
    const float3 stretch{m_ScaleWithWidth && size.y != 0 ? size.x / size.y : 1, 1, 1};
    float angle = Offset - amendmentAngle;
    ForEachLayoutChild([&](RectangleTransform& child) {
        child.SetLocalPosition(RotateAround(k_Up * radius * -turn, k_Forward, angle * turn) * stretch);
        angle += angleSpace;
    });
    if (m_Bg) {
        CoverArc(*m_Bg);
    }
}

void UICircularPosition::Arrange(Axis axis) {
    // One pass sets both coordinates, so the vertical call has nothing to add.
    if (axis == k_Horizontal) {
        Set();
    }
}

void UICircularPosition::CoverArc(Image& background) const {
    constexpr int k_FromBottom = 0;
    constexpr int k_FromTop = 2;
    background.transform()->SetEulerAngles({0, 0, amendmentAngle});
    background.SetFillOrigin(isShowDown ? k_FromBottom : k_FromTop);
    // Half the arc over 180 equals the whole arc over 360: 40 gives 80 / 360, about 0.22.
    background.SetFillAmount(amendmentAngle / 180);
}

} // namespace orrin
