#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace orrin {

/// The rectangle that the `UIDepth`s below it cut their renderers to: its own, within that of the mask above.
/// Rectangles are (x min, y min, x max, y max) in world space.
class UIRenderRectMask : public Component {
public:
    static constexpr float4 kUnClipped{-32767, -32767, 32767, 32767};

    static void Describe(TypeBuilder<UIRenderRectMask>&) {}

    /// Finds the mask above.
    void Init();
    /// At most once a frame. It reads the mask above as that stands.
    void UpdateClipRect();
    /// Answers whether the mask is in force.
    bool GetClipRect(float4& clipRect);

private:
    /// In place of the version of a mask above that is missing or disabled.
    static constexpr int64_t k_NoParent = -1;

    void OnWake() override { Init(); }
    void OnEnabled() override { UpdateClipRect(); }
    void OnFrame() override { UpdateClipRect(); }
    void OnDisabled() override { UpdateClipRect(); }

    int64_t m_Version = 0;
    int64_t m_ParentVersion = k_NoParent;
    Ref<UIRenderRectMask> m_Parent;
    float4 m_ClipRect = kUnClipped;
    float4 m_RealClipRect = kUnClipped;
    int64_t m_LastRefreshFrame = -1;
};

} // namespace orrin
