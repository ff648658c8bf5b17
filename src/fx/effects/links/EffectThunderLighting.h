#pragma once

#include <array>

#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "fx/effects/EffectComponentContainer.h"

namespace orrin::engine {
class LineRenderer;
}

namespace orrin {

/// Draws a new bolt of lightning every frame with its object's `LineRenderer`, between the positions that the anchors
/// held when they were handed over.
class EffectThunderLighting : public Component, public IEffectLinkable {
public:
    static void Describe(TypeBuilder<EffectThunderLighting>& type);

    void SetLinkPosition(const EffectPlayerPointInfo& startPoint, const EffectPlayerPointInfo& targetPoint) override;
    void ClearLinkPosition() override;

    /// Halving stops at a displacement below this.
    float detail = 1;
    float displacementMax = 15;
    /// The first displacement as a fraction of the length.
    float displacementRatio = 0.4f;
    /// The inner points are at 0 on an axis that is off.
    std::array<bool, 3> directionController{true, false, true};

private:
    void OnWake() override { EnsureCreated(); }
    void OnEnabled() override;
    void OnLateFrame() override;

    void EnsureCreated();
    void ClearLine() const;
    void CollectLinPos(float3 startPos, float3 destPos, float displace);

    Ref<LineRenderer> m_LineRender;
    std::vector<float3> m_LinePosList;
    float3 m_StartPoint{};
    float3 m_EndPoint{};
    Random m_Random;
    float3 m_DirScale{};
    bool m_IsCreated = false;
    bool m_IsVaild = false;
};

} // namespace orrin
