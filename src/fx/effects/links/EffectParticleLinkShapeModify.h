#pragma once

#include "fx/effects/links/ParticleSahpeModify.h"

namespace orrin::engine {
class LineRenderer;
}

namespace orrin {

/// Emits along the straight line from an effect's anchor to its target. It puts its own object at the start, facing the
/// target, and stretches the lines below it between the two.
class EffectParticleLinkShapeModify : public ParticleSahpeModify {
public:
    static void Describe(TypeBuilder<EffectParticleLinkShapeModify>& type);

    void SetLinkPosition(const EffectPlayerPointInfo& startPoint, const EffectPlayerPointInfo& targetPoint) override;

    /// Markers that are moved to the two ends.
    Ref<Transform> startPointTransform;
    Ref<Transform> endPointTransform;
    /// The distance from one vertex to the next.
    float particleSize = 1;
    /// Each counts twice: in its anchor's space, and again along the world's axes.
    float3 StartPosOffset{};
    float3 TargetPosOffset{};

private:
    void OnCreate() override;
    bool RefreshMesh(Mesh& mesh) override;

    void PlaceObjects() const;

    uint32_t m_PosVersion = 0;
    uint32_t m_Version = 0;
    float3 m_StartPos{};
    float3 m_TargetPos{};
    std::vector<Ref<LineRenderer>> m_LineRenderers;
};

} // namespace orrin
