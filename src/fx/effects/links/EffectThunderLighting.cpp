/*
 * Draws a jagged line between two points and rolls its shape anew at each `OnLateFrame`, so the
 * bolt flickers. `SetLinkPosition` only stores the ends for that step to use, and
 * `ClearLinkPosition` stops the drawing and empties the line.
 */
#include "fx/effects/links/EffectThunderLighting.h"

#include "engine/gfx/renderers/LineRenderer.h"
#include "engine/scene/types/Describe.h"
#include "fx/effects/EffectPlayerPointInfo.h"

namespace orrin {

void EffectThunderLighting::Describe(TypeBuilder<EffectThunderLighting>& type) {
    type.Field("detail", &EffectThunderLighting::detail)
        .Field("displacementMax", &EffectThunderLighting::displacementMax)
        .Field("displacementRatio", &EffectThunderLighting::displacementRatio)
        .Field("directionController", &EffectThunderLighting::directionController);
}

void EffectThunderLighting::EnsureCreated() {
    if (std::exchange(m_IsCreated, true)) {
        return;
    }
    // Read once; a later change to `directionController` has no effect.
    m_DirScale = float3(directionController[0], directionController[1], directionController[2]);
    m_LineRender = GetComponent<LineRenderer>();
    m_Random = Random(static_cast<uint32_t>(instanceId()));
    ClearLine();
}

void EffectThunderLighting::ClearLine() const {
    if (m_LineRender) {
        m_LineRender->SetPositionCount(0);
    }
}

void EffectThunderLighting::OnEnabled() {
    if (!m_IsVaild) {
        ClearLine();
    }
}

void EffectThunderLighting::SetLinkPosition(const EffectPlayerPointInfo& startPoint,
                                            const EffectPlayerPointInfo& targetPoint) {
    // Takes the stored positions and asks no transform, so the caller has to renew them
    // beforehand.
    m_StartPoint = startPoint.position;
    m_EndPoint = targetPoint.position;
    m_IsVaild = true;
}

void EffectThunderLighting::ClearLinkPosition() {
    // Finds the line renderer if nothing has yet; without it `ClearLine` would do nothing.
    EnsureCreated();
    m_IsVaild = false;
    ClearLine();
}

void EffectThunderLighting::OnLateFrame() {
    if (!m_IsVaild || !m_LineRender) {
        return;
    }
    m_LinePosList.assign(1, m_StartPoint);
    // Over a distance of 10, a ratio of 0.3 gives 3, which a `displacementMax` of 2 cuts to 2.
    const float displace = Min(Distance(m_StartPoint, m_EndPoint) * displacementRatio, displacementMax);
    CollectLinPos(m_StartPoint, m_EndPoint, displace);
    m_LinePosList.push_back(m_EndPoint);
    m_LineRender->SetPositions(m_LinePosList);
    m_LineRender->SetEnabled(true);
}

void EffectThunderLighting::CollectLinPos(float3 startPos, float3 destPos, float displace) {
    // Recursion handles the first half and the loop goes on with the second, so points come out in
    // order from start to end. With `detail` 1, a `displace` of 4 gives 8 points. A `detail` of 0
    // must stop here, since halving would never get below it.
    while (detail > 0 && displace >= detail) {
        // Braces, so that the draws are made in this order.
        const float3 draws{m_Random.NextFloat(), m_Random.NextFloat(), m_Random.NextFloat()};
        const float3 middle = (startPos + destPos) * 0.5f + (draws - 0.5f) * displace;
        displace /= 2;
        CollectLinPos(startPos, middle, displace);
        startPos = middle;
    }
    // Adds the start of a piece and not its end, which is why `OnLateFrame` appends the end point
    // itself.
    m_LinePosList.push_back(startPos * m_DirScale);
}

} // namespace orrin
