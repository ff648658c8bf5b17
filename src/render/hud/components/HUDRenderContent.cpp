/*
 * Sizes and places its own rectangle by what a bound component draws. It remembers the target's
 * `VerticesVersion` and goes on only when that differs; then it fetches the drawn box, pads and
 * limits it, and writes the transform.
 */
#include "render/hud/components/HUDRenderContent.h"

#include "engine/canvas/RectangleTransform.h"
#include "engine/scene/types/Describe.h"
#include "render/hud/components/HUDRenderComponent.h"

namespace orrin {

void HUDRenderContent::VectorInfo::Describe(TypeBuilder<VectorInfo>& type) {
    type.Field("Enable", &VectorInfo::Enable).Field("Value", &VectorInfo::Value);
}

void HUDRenderContent::Describe(TypeBuilder<HUDRenderContent>& type) {
    type.Require<RectangleTransform>()
        .Field("m_MinSize", &HUDRenderContent::m_MinSize)
        .Field("m_MaxSize", &HUDRenderContent::m_MaxSize)
        .Field("m_HorizontalPadding", &HUDRenderContent::m_HorizontalPadding)
        .Field("m_VerticalPadding", &HUDRenderContent::m_VerticalPadding)
        .Field("m_BindTarget", &HUDRenderContent::m_BindTarget);
}

void HUDRenderContent::UpdatePreRender() {
    if (!isActiveAndEnabled() || !m_BindTarget || !m_BindTarget->isActiveAndEnabled()) {
        return;
    }
    HUDRenderComponent& target = *m_BindTarget;
    // A resized target raises its version here, so this comes before the comparison.
    target.CheckRectChanged();
    if (std::exchange(m_RenderVersion, target.VerticesVersion) == target.VerticesVersion) {
        return;
    }
    float2 min{};
    float2 max{};
    target.GetLocalRenderRect(min, max);
    const Rect frame = FrameAround(min, max);

    const Ref<RectangleTransform> own = RectangleTransform::Of(transform());
    own->SetPivot(target.rectTransform->pivot());
    // Starts again from the target's position, so the shift added at the end does not pile up from
    // run to run.
    own->SetPositionAndRotation(target.rectTransform->position(), target.rectTransform->rotation());
    own->SetSizeDelta(frame.size());
    own->SetAnchoredPosition(own->anchoredPosition() + frame.center());
}

// A padding's x goes to the low side and its y to the high side; the limits then keep the padded
// centre. A width from 0 to 40 with padding (5, 15) becomes -5 to 55, and a maximum of 50 makes it
// 0 to 50.
Rect HUDRenderContent::FrameAround(float2 min, float2 max) const {
    const float2 sides = m_HorizontalPadding.Enable ? m_HorizontalPadding.Value : float2{};
    const float2 ends = m_VerticalPadding.Enable ? m_VerticalPadding.Value : float2{};
    const Rect padded = Rect::FromMinMax(min - float2(sides.x, ends.x), max + float2(sides.y, ends.y));
    float2 size = padded.size();
    if (m_MinSize.Enable) {
        size = Max(size, m_MinSize.Value);
    }
    // Applied last, so the maximum wins a conflict: at least 100 and at most 80 gives 80.
    if (m_MaxSize.Enable) {
        size = Min(size, m_MaxSize.Value);
    }
    return Rect::FromMinMax(padded.center() - size / 2.0f, padded.center() + size / 2.0f);
}

} // namespace orrin
