#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace orrin {

class HUDRenderComponent;

/// Fits its rectangle around what another component draws: the plate behind a name.
class HUDRenderContent final : public Component {
public:
    struct VectorInfo {
        static void Describe(TypeBuilder<VectorInfo>& type);

        bool Enable = false;
        float2 Value{};
    };

    static void Describe(TypeBuilder<HUDRenderContent>& type);

    /// It fits itself again by itself only when the target's rectangles change, and not when the target moves.
    void MarkChanged() { m_RenderVersion = k_NeverFitted; }

    /// Its canvas calls this every frame, before the components.
    void UpdatePreRender();

private:
    static constexpr int32_t k_NeverFitted = -1;
    static constexpr float k_DefaultMaxSize = 1000;
    static constexpr float k_DefaultPadding = 10;

    Rect FrameAround(float2 min, float2 max) const;

    VectorInfo m_MinSize;
    VectorInfo m_MaxSize{false, float2(k_DefaultMaxSize)};
    /// Left and right; bottom and top.
    VectorInfo m_HorizontalPadding{false, float2(k_DefaultPadding)};
    VectorInfo m_VerticalPadding{false, float2(k_DefaultPadding)};
    Ref<HUDRenderComponent> m_BindTarget;
    int32_t m_RenderVersion = k_NeverFitted;
};

} // namespace orrin
