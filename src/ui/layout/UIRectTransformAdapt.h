#pragma once

#include "engine/canvas/RectangleTransform.h"

namespace orrin {

/// Keeps a pop-up inside its parent, while its arrow stays above the place it points at. Both rectangles have their
/// pivots in the middle.
class UIRectTransformAdapt : public Component {
public:
    static void Describe(TypeBuilder<UIRectTransformAdapt>& type);

    /// The world position for the arrow, from the next clamp on. At first it is the pop-up's own.
    void RefreshPosition(float3 position) { m_BindPosition = position; }
    /// Clamps now.
    void AutoCalcUIPosOffset() const;

    Ref<RectangleTransform> arrow;
    /// Clamps in every frame, and not only when it is enabled.
    bool IsUpdate = false;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnFrame() override;

    void PointArrowAt(float3 position) const;

    Ref<RectangleTransform> m_ParentRectTrans;
    float3 m_BindPosition{};
};

} // namespace orrin
