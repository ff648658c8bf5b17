/*
 * Turns the two ends of a link into a row of mesh vertices and moves the objects that mark it.
 * `SetLinkPosition` stores the ends and raises `m_Version`; `RefreshMesh` acts once per version.
 * The vertices lie on the local z axis, which `PlaceObjects` turns towards the target, so a mere
 * change of direction needs no new mesh.
 */
#include "fx/effects/links/EffectParticleLinkShapeModify.h"

#include "engine/gfx/renderers/LineRenderer.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"
#include "fx/effects/EffectPlayerPointInfo.h"

namespace orrin {
namespace {

constexpr float k_MinMove = 0.01f;

int32_t CountSteps(float length, float stepLength) {
    const float steps = length / stepLength;
    // A length of 10 with a step of 3 gives 3.33, so 3 steps. A zero step makes the quotient
    // infinite or NaN, which must not reach the integer conversion.
    return stepLength > 0 && std::isfinite(steps) ? RoundToInt(steps) : 0;
}

/// In the middles of equal steps along +z.
void SpreadVertices(Mesh& mesh, int32_t count, float length) {
    static Immortal<std::vector<float3>> vertices;
    vertices->clear();
    for (int32_t i = 0; i < count; ++i) {
        // Four steps over a length of 8 give z = 1, 3, 5 and 7.
        vertices->emplace_back(0, 0, (static_cast<float>(i) + 0.5f) * length / static_cast<float>(count));
    }
    mesh.SetPositions(*vertices);
}

} // namespace

void EffectParticleLinkShapeModify::Describe(TypeBuilder<EffectParticleLinkShapeModify>& type) {
    type.Base<ParticleSahpeModify>()
        .Field("startPointTransform", &EffectParticleLinkShapeModify::startPointTransform)
        .Field("endPointTransform", &EffectParticleLinkShapeModify::endPointTransform)
        .Field("particleSize", &EffectParticleLinkShapeModify::particleSize)
        .Field("StartPosOffset", &EffectParticleLinkShapeModify::StartPosOffset)
        .Field("TargetPosOffset", &EffectParticleLinkShapeModify::TargetPosOffset);
}

void EffectParticleLinkShapeModify::OnCreate() {
    ParticleSahpeModify::OnCreate();
    GetComponentsBelow(m_LineRenderers, Inactive::Include);
}

void EffectParticleLinkShapeModify::SetLinkPosition(const EffectPlayerPointInfo& startPoint,
                                                    const EffectPlayerPointInfo& targetPoint) {
    const float3 start = startPoint.TransformPoint({}, StartPosOffset);
    const float3 target = targetPoint.TransformPoint({}, TargetPosOffset);
    if (Distance(start, m_StartPos) > k_MinMove || Distance(target, m_TargetPos) > k_MinMove) {
        // Raised before `Refresh`, because `RefreshMesh` returns early while the version is
        // unchanged.
        ++m_Version;
        m_StartPos = start + StartPosOffset;
        m_TargetPos = target + TargetPosOffset;
        Refresh();
    }
}

bool EffectParticleLinkShapeModify::RefreshMesh(Mesh& mesh) {
    if (std::exchange(m_PosVersion, m_Version) == m_Version) {
        return false;
    }
    const float length = Distance(m_StartPos, m_TargetPos);
    const int32_t count = CountSteps(length, particleSize);
    // With a `particleSize` of 1, lengths of 10 and 10.3 both give 10, so the vertices stay as
    // they are and only the objects move.
    const bool isCountNew = count != mesh.vertexCount();
    if (isCountNew) {
        SpreadVertices(mesh, count, length);
    }
    PlaceObjects();
    return isCountNew;
}

void EffectParticleLinkShapeModify::PlaceObjects() const {
    // The vertices are spaced by world distance, so a local scale other than 1 would stretch the
    // row past the target or short of it.
    transform()->SetLocalScale(float3(1));
    transform()->SetPositionAndRotation(m_StartPos, LookRotation(Normalize(m_TargetPos - m_StartPos)));
    // Placed after the object itself, whose move would drag along a marker that is its child.
    if (startPointTransform) {
        startPointTransform->SetPosition(m_StartPos);
    }
    if (endPointTransform) {
        endPointTransform->SetPosition(m_TargetPos);
    }
    ForEachLive<LineRenderer>(m_LineRenderers, [this](LineRenderer& line) {
        line.useWorldSpace = true;
        line.SetPositions(std::array{m_StartPos, m_TargetPos});
    });
}

} // namespace orrin
