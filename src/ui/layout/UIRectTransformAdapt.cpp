/*
 * Clamps the pop-up's local position to its parent, then lines the arrow up with the bound place.
 * `OnWake` records the parent and that place before any clamp moves the pop-up.
 */
#include "ui/layout/UIRectTransformAdapt.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void UIRectTransformAdapt::Describe(TypeBuilder<UIRectTransformAdapt>& type) {
    type.Field("arrow", &UIRectTransformAdapt::arrow).Field("IsUpdate", &UIRectTransformAdapt::IsUpdate);
}

void UIRectTransformAdapt::AutoCalcUIPosOffset() const {
    const Ref<RectangleTransform> own = RectangleTransform::Of(transform());
    if (!own || !m_ParentRectTrans) {
        return;
    }
    // A parent 800 wide and a pop-up 200 wide leave 300 on either side, so an x of 350 becomes
    // 300.
    const float2 room = (m_ParentRectTrans->rect().size() - own->rect().size()) / 2.0f;
    float3 position = own->localPosition();
    for (const Axis axis : {k_Horizontal, k_Vertical}) {
        // The upper limit comes first, which decides for a pop-up that is larger than its parent.
        position[axis] = position[axis] > room[axis] ? room[axis] : Max(position[axis], -room[axis]);
    }
    own->SetLocalPosition(position);
    PointArrowAt(m_BindPosition);
}

void UIRectTransformAdapt::OnWake() {
    m_ParentRectTrans = RectangleTransform::Of(transform()->parent());
    m_BindPosition = transform()->position();
}

void UIRectTransformAdapt::OnEnabled() {
    // Lasts only if the clamp returns early for want of a rectangle; otherwise `m_BindPosition`
    // replaces it.
    PointArrowAt(transform()->position());
    AutoCalcUIPosOffset();
}

void UIRectTransformAdapt::OnFrame() {
    if (IsUpdate) {
        AutoCalcUIPosOffset();
    }
}

void UIRectTransformAdapt::PointArrowAt(float3 position) const {
    if (arrow) {
        arrow->SetPosition({position.x, arrow->position().y, position.z});
    }
}

} // namespace orrin
