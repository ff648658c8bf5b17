/*
 * Turns the ratio between the parent's size and the object's own into a local scale: WantedScale
 * works it out for the chosen mode, and ModityScale writes it.
 */
#include "ui/layout/UIScaleAdapt.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void UIScaleAdapt::Describe(TypeBuilder<UIScaleAdapt>& type) {
    type.Base<CanvasBehaviour>().Field("m_AspectMode", &UIScaleAdapt::m_AspectMode);
}

void UIScaleAdapt::ModityScale() const {
    if (!m_ParentTransform) {
        return;
    }
    const float3 scale = WantedScale();
    if (std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z)) {
        transform()->SetLocalScale(scale);
    }
}

float3 UIScaleAdapt::WantedScale() const {
    // A parent of 1920 x 1080 over an own size of 960 x 1080 gives (2, 1), so FitInParent scales
    // by 1 and EnvelopeParent by 2.
    const float2 ratio = m_ParentTransform->rect().size() / rectTransform()->rect().size();
    const Ref<Transform> parent = transform()->parent();
    switch (m_AspectMode) {
        case AspectMode::WidthControlsHeight:
            return float3(ratio.x);
        case AspectMode::HeightControlsWidth:
            return float3(ratio.y);
        case AspectMode::FitInParent:
            return float3(Min(ratio.x, ratio.y));
        case AspectMode::EnvelopeParent:
            return float3(Max(ratio.x, ratio.y));
        case AspectMode::IngnoreParent:
            return parent ? 1.0f / parent->localScale() : float3(1);
        // None still resets the scale to 1.
        case AspectMode::None:
            break;
    }
    return float3(1);
}

} // namespace orrin
