#pragma once

#include <array>
#include <functional>

#include "sim/troops/ITroopFormation.h"
#include "sim/troops/TroopSoldierManager.h"

namespace orrin {

using SoldierJobInfoCollect = std::function<void(const TroopSoldierJobInfo& soldier)>;

/// One row of a troop. Pooled.
class TroopSoldierGroup : public std::enable_shared_from_this<TroopSoldierGroup> {
public:
    static std::shared_ptr<TroopSoldierGroup> Create(Ref<Transform> troop, int32_t rowIndex, int32_t renderLayer);

    /// Makes, moves and fades soldiers until the row is the formation's.
    void RefreshSoldiers(const ITroopFormation& formation);
    /// Only moves that soldier's slot.
    void RefreshFormation(int32_t colIndex, const ITroopFormation& formation) const;
    void CollectSoldier(int32_t troopIndex, const SoldierJobInfoCollect& soldierJobInfoCollect) const;
    /// Its soldiers go at once.
    void Release();

private:
    void FillSlot(int32_t column, const TroopFormationModelInfo& info);
    void SwapInNearerSoldier(int32_t column, float3 slot, uint32_t modelId);
    void RemoveFrom(int32_t column, bool release);

    Ref<Transform> m_TroopTransform;
    int32_t m_RowIndex = 0;
    int32_t m_RenderLayer = 0;
    /// By column; null where there is none.
    std::array<std::shared_ptr<TroopSoldier>, TroopSoldierManager::ROW_MAX_MODEL_COUNT> m_TotalSoldiers;
};

} // namespace orrin
