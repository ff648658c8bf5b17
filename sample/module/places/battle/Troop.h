/*
 * Declares a troop that follows its orders and shows its soldiers through the framework's render
 * object. The owner calls March each frame and LoseSoldier for each loss, and the framework reads
 * the results back through the two private interfaces. Movement, animation and formation all
 * follow from the orders, the next route point and the count.
 */
#pragma once

#include "places/Label.h"
#include "sim/troops/TroopRenderObject.h"

namespace orrin::sample {

/// A troop as the game knows it: a transform that it moves, and the data and the formation from which the framework
/// makes soldiers follow.
class Troop final : ITroopInfo, ITroopFormation, NonCopyable {
public:
    struct Orders {
        int64_t id = 0;
        // 0 means no enemy, and then the standing soldiers idle instead of attacking.
        int64_t enemyId = 0;
        /// An `ScpBattleModel`.
        uint32_t soldier = 0;
        std::string nameKey;
        Color color;
        /// It starts at the first point, and attacks from the last.
        std::vector<float3> route;
    };

    // The route needs at least two points, since the second gives the direction faced at the
    // start.
    explicit Troop(Orders orders);
    ~Troop() override;

    void March(float seconds);
    // Call this only while totalSoldierCount() is above 0, as the count isn't checked here.
    void LoseSoldier();
    void CeaseFire() { m_Orders.enemyId = 0; }

    bool IsMoving() const override { return m_NextPoint < m_Orders.route.size(); }
    uint32_t totalSoldierCount() const override { return m_Count; }

private:
    static constexpr int32_t k_Rows = 3;
    static constexpr int32_t k_Columns = 5;

    float moveSpeed() const override { return 3.5f; }
    // The soldiers take the troop's rotation only once it stands at its last point.
    bool SoldierUseTroopRotation() const override { return !IsMoving(); }
    int64_t ObjectId() const override { return m_Orders.id; }
    int64_t targetObjectId() const override { return m_Orders.enemyId; }
    SoldierAnimation MoveSoldierAnim() const override { return SoldierAnimation::Move; }
    SoldierAnimation IdleSoldierAnim() const override;

    float AngleSpeed() const override { return 540; }
    int32_t MaxRowCount() const override { return k_Rows; }
    int32_t GetModelCount(int32_t rowIndex) const override;
    bool GetModelInfo(int32_t rowIndex, int32_t colIndex, TroopFormationModelInfo& info) const override;

    // The framework asks for none of these.
    TroopHeroInfo mainHeroInfo() const override { return {}; }
    bool GetViceHeroInfo(int32_t, TroopHeroInfo&) const override { return false; }
    uint32_t maxSoldierCount() const override { return k_Rows * k_Columns; }
    uint32_t totalSoldierDepletion() const override { return maxSoldierCount() - m_Count; }
    std::span<const SoldierCountInfo> GetTotalSoldierInfo() const override { return {}; }
    uint32_t GetSoldierDepletionCount(uint32_t) const override { return totalSoldierDepletion(); }
    float3 SizeMin() const override { return {}; }
    float3 SizeMax() const override { return {}; }
    bool RefreshFormation() override { return false; }
    void Release() override {}

    // Stays ahead of the transform and the label, whose initializers read the name and the colour
    // from it.
    Orders m_Orders;
    // The route point being marched to. It starts at 1 because the troop is placed on point 0, and
    // equals the route's size after arrival.
    size_t m_NextPoint = 1;
    int32_t m_Count = k_Rows * k_Columns;
    Ref<Transform> m_Transform;
    // Created with references to this troop as both its data and its formation, so the troop must
    // keep its address.
    std::shared_ptr<TroopRenderObject> m_Soldiers;
    UnitLabel m_Label;
};

} // namespace orrin::sample
