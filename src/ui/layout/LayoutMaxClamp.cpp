/*
 * Watches the size delta and, once an axis exceeds its maximum, sets that as the preferred size
 * and switches the layout group off. `OnEnabled` switches the group on again.
 */
#include "ui/layout/LayoutMaxClamp.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/types/Describe.h"
#include "ui/util/OrrinExtRect.h"

namespace orrin {

void LayoutMaxClamp::Describe(TypeBuilder<LayoutMaxClamp>& type) {
    type.Base<CanvasBehaviour>()
        .Field("m_MaxWidth", &LayoutMaxClamp::maxWidth)
        .Field("m_MaxHeight", &LayoutMaxClamp::maxHeight);
}

void LayoutMaxClamp::OnWake() {
    m_Layout = GetComponent<LayoutElement>();
    m_LayoutGroup = GetComponent<LayoutGroup>();
}

void LayoutMaxClamp::OnEnabled() {
    constexpr float k_NoPreference = -1;
    m_Layout->SetPreferredHeight(k_NoPreference);
    m_LayoutGroup->SetEnabled(true);
}

void LayoutMaxClamp::OnDimensionsChanged() {
    const float2 size = rectTransform()->sizeDelta();
    // With a maximum of 300, a width of 340 is clamped, while exactly 300 is left alone. Both axes
    // can clamp in one call.
    if (maxWidth > 0 && size.x > maxWidth) {
        m_Layout->SetPreferredWidth(maxWidth);
        Freeze();
    }
    if (maxHeight > 0 && size.y > maxHeight) {
        m_Layout->SetPreferredHeight(maxHeight);
        Freeze();
    }
}

void LayoutMaxClamp::Freeze() {
    m_LayoutGroup->SetEnabled(false);
    // The group is off by now, so the first child is laid out explicitly.
    if (transform()->childCount() > 0) {
        OrrinExtUtil::ExtForceRebuildImmediate(transform()->GetChild(0));
    }
}

} // namespace orrin
