/*
 * Moves a troop's transform along its route and answers the framework's questions about the
 * formation. March advances the transform, while LoseSoldier lowers the count, has the formation
 * laid out again and updates the label. The row sizes and soldier positions are worked out from
 * that count on request.
 */
#include "places/battle/Troop.h"

#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpLanguage.h"

namespace orrin::sample {

Troop::Troop(Orders orders)
    : m_Orders(std::move(orders)),
      m_Transform(SceneObject::Create(m_Orders.nameKey)->transform()),
      m_Label(m_Transform, SchemaBridge_SKey<ScpLanguage>::Instance().Get(m_Orders.nameKey).Value.Value.value(), "Flag",
              m_Orders.color) {
    m_Transform->SetPositionAndRotation(m_Orders.route[0], LookRotation(m_Orders.route[1] - m_Orders.route[0]));
    m_Soldiers = TroopRenderObject::Create(m_Transform, *this, *this, TroopSoldierManager::k_DefaultLayer);
    m_Soldiers->SetActive(true);
    m_Label.canvas()->SetWorldPosOffset({0, 3, 0});
}

Troop::~Troop() {
    // The soldiers are released while the transform they were created on still exists.
    m_Soldiers->Release();
    m_Transform->sceneObject()->Destroy();
}

void Troop::March(float seconds) {
    if (!IsMoving()) {
        return;
    }
    constexpr float k_TurnRate = 5;
    const float3 way = m_Orders.route[m_NextPoint] - m_Transform->position();
    const float step = moveSpeed() * seconds;
    m_Transform->SetPositionAndRotation(m_Transform->position() + Normalize(way) * step,
                                        SlerpClamped(m_Transform->rotation(), LookRotation(way), k_TurnRate * seconds));
    // `way` was measured before the move, so the point counts as reached once a step covers what
    // was left. The troop may pass it by less than a step, and the next leg starts from where it
    // stands.
    if (glm::length(way) <= step) {
        ++m_NextPoint;
    }
}

void Troop::LoseSoldier() {
    --m_Count;
    m_Soldiers->RefreshFormation();
    m_Label.ShowHealth(static_cast<float>(m_Count) / (k_Rows * k_Columns));
}

SoldierAnimation Troop::IdleSoldierAnim() const {
    return m_Orders.enemyId != 0 ? SoldierAnimation::Attack : SoldierAnimation::Idle;
}

int32_t Troop::GetModelCount(int32_t rowIndex) const {
    // The losses go round the rows, from the front.
    return (m_Count + rowIndex) / k_Rows;
}

bool Troop::GetModelInfo(int32_t rowIndex, int32_t colIndex, TroopFormationModelInfo& info) const {
    constexpr float k_Spacing = 1.05f;
    // Centres each row on its own count, so a thinned row closes up. In a row of 4 the middle is
    // 1.5, which puts column 0 at x = 1.575; row 0 lies foremost, at z = 1.05.
    const float2 middle = float2(GetModelCount(rowIndex) - 1, k_Rows - 1) / 2.0f;
    info.modelInfo.battleModelScp = SchemaBridge_UKey<ScpBattleModel>::Instance().Get(m_Orders.soldier).Value;
    info.localPosition = FromXZ((middle - float2(colIndex, rowIndex)) * k_Spacing);
    info.modelScale = 1;
    return true;
}

} // namespace orrin::sample
