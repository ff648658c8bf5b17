/*
 * Keeps one row of a troop in step with its formation while reusing the soldiers already there. A
 * refresh goes through the columns in ascending order, then fades out the soldiers beyond the
 * formation's count. In an occupied column it first tries to swap in a soldier from a later one,
 * and makes a new soldier only if the model is still wrong. The manager makes and removes the
 * soldiers; the row's references say which column each belongs to, and the job gets copies of
 * their state through a callback.
 */
#include "sim/troops/TroopSoldierGroup.h"

#include "core/containers/ObjectPool.h"
#include "sim/troops/TroopSoldier.h"

namespace orrin {
namespace {

constexpr int32_t k_ColumnCount = TroopSoldierManager::ROW_MAX_MODEL_COUNT;

} // namespace

std::shared_ptr<TroopSoldierGroup> TroopSoldierGroup::Create(Ref<Transform> troop, int32_t rowIndex,
                                                             int32_t renderLayer) {
    std::shared_ptr<TroopSoldierGroup> group = ObjectPool<TroopSoldierGroup>::Get();
    group->m_TroopTransform = troop;
    group->m_RowIndex = rowIndex;
    group->m_RenderLayer = renderLayer;
    return group;
}

void TroopSoldierGroup::RefreshSoldiers(const ITroopFormation& formation) {
    // A count of 12 becomes 10 and one of -1 becomes 0, which keeps both the loop and the
    // `subspan` in `RemoveFrom` inside the array.
    const int32_t count = std::clamp(formation.GetModelCount(m_RowIndex), 0, k_ColumnCount);
    for (int32_t column = 0; column < count; ++column) {
        if (TroopFormationModelInfo info; formation.GetModelInfo(m_RowIndex, column, info)) {
            FillSlot(column, info);
        }
    }
    // The surplus goes last, because until then `FillSlot` may still swap soldiers from beyond
    // `count` into earlier columns.
    RemoveFrom(count, false);
}

void TroopSoldierGroup::RefreshFormation(int32_t colIndex, const ITroopFormation& formation) const {
    TroopFormationModelInfo info;
    if (colIndex >= 0 && colIndex < k_ColumnCount && m_TotalSoldiers[colIndex] &&
        formation.GetModelInfo(m_RowIndex, colIndex, info)) {
        m_TotalSoldiers[colIndex]->SetFormationPos(info.localPosition, info.moveSpeed);
    }
}

void TroopSoldierGroup::CollectSoldier(int32_t troopIndex, const SoldierJobInfoCollect& soldierJobInfoCollect) const {
    for (const std::shared_ptr<TroopSoldier>& soldier : m_TotalSoldiers) {
        if (soldier) {
            TroopSoldierJobInfo info = soldier->GetJobInfo();
            info.TroopIndex = troopIndex;
            soldierJobInfoCollect(info);
        }
    }
}

void TroopSoldierGroup::Release() {
    RemoveFrom(0, true);
    m_TroopTransform = nullptr;
    ObjectPool<TroopSoldierGroup>::Recycle(*this);
}

void TroopSoldierGroup::FillSlot(int32_t column, const TroopFormationModelInfo& info) {
    TroopSoldierManager& manager = TroopSoldierManager::Instance();
    const float3 slot = m_TroopTransform->LocalToWorld(info.localPosition);
    const uint32_t modelId = info.modelInfo.battleModelScp.ModelId;
    // This refers to the slot, not to the soldier, so after the swap it names the one swapped in.
    std::shared_ptr<TroopSoldier>& soldier = m_TotalSoldiers[column];
    if (soldier) {
        SwapInNearerSoldier(column, slot, modelId);
        if (soldier->ModelId() == modelId) {
            return soldier->SetFormationPos(info.localPosition, info.moveSpeed);
        }
        // The slot is emptied before a new soldier is made, so if that throws, the next refresh
        // finds it free and tries again.
        manager.RemoveSoldier(std::exchange(soldier, nullptr), false);
    }
    const quaternion rotation = m_TroopTransform->rotation();
    const TroopSoldierJobInfo start{.modelScale = info.modelScale,
                                    .Formation = info.localPosition,
                                    .Position = slot,
                                    .TargetRotation = rotation,
                                    .Rotation = rotation};
    soldier = manager.CreateSoldier(info.modelInfo, start, m_RenderLayer, nullptr, m_TroopTransform);
}

void TroopSoldierGroup::SwapInNearerSoldier(int32_t column, float3 slot, uint32_t modelId) {
    const auto distanceOf = [&](int32_t index) {
        return DistanceSquared(m_TotalSoldiers[index]->GetJobInfo().Position, slot);
    };
    // The scan takes the first match from the end, not the nearest. For column 0 with squared
    // distance 9, and matching soldiers at 1 in column 2 and 4 in column 5, it takes the one in
    // column 5. `column` must be occupied, since `distanceOf` reads it.
    for (int32_t later = k_ColumnCount - 1; later > column; --later) {
        if (m_TotalSoldiers[later] && m_TotalSoldiers[later]->ModelId() == modelId &&
            distanceOf(later) < distanceOf(column)) {
            return m_TotalSoldiers[column].swap(m_TotalSoldiers[later]);
        }
    }
}

void TroopSoldierGroup::RemoveFrom(int32_t column, bool release) {
    for (std::shared_ptr<TroopSoldier>& soldier : std::span(m_TotalSoldiers).subspan(column)) {
        if (soldier) {
            TroopSoldierManager::Instance().RemoveSoldier(std::exchange(soldier, nullptr), release);
        }
    }
}

} // namespace orrin
