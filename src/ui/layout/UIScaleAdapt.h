#pragma once

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/canvas/RectangleTransform.h"

namespace orrin {

enum class AspectMode : int32_t {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent,
    /// Cancels the parent's scale.
    IngnoreParent,
};

/// Scales its object to the size of the parent that it had when it woke.
class UIScaleAdapt : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<UIScaleAdapt>& type);

    /// Runs by itself when it is enabled, resized or given another parent. A scale that is not finite is not written.
    void ModityScale() const;

    AspectMode m_AspectMode = AspectMode::EnvelopeParent;

private:
    void OnWake() override { m_ParentTransform = RectangleTransform::Of(transform()->parent()); }
    void OnEnabled() override { ModityScale(); }
    void OnParentChanged() override { ModityScale(); }
    void OnDimensionsChanged() override { ModityScale(); }

    float3 WantedScale() const;

    Ref<RectangleTransform> m_ParentTransform;
};

} // namespace orrin
