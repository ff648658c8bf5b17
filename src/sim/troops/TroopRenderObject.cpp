/*
 * Manages a troop's life between the pool and the manager, and passes its data to the soldier job.
 * A troop is either active, with rows of soldiers and perhaps a looping effect, or inactive with
 * neither; `SetActive` and `SetFormation` move between these states through the same helpers.
 * `m_GroupCount` limits which rows are filled, and a valid `m_ID` marks a troop that is in use.
 */
#include "sim/troops/TroopRenderObject.h"

#include "core/containers/ObjectPool.h"
#include "fx/effects/EffectPlayer.h"

namespace orrin {

std::shared_ptr<TroopRenderObject> TroopRenderObject::Create(Ref<Transform> transform, ITroopInfo& troopInfo,
                                                             ITroopFormation& formation, int32_t renderLayer) {
    std::shared_ptr<TroopRenderObject> troop = ObjectPool<TroopRenderObject>::Get();
    troop->m_Transform = transform;
    troop->m_TroopInfo = &troopInfo;
    troop->m_RenderLayer = renderLayer;
    // A pooled troop still has the speed settings of its last user, since `Release` leaves them.
    troop->m_OverrideMoveSpeed = 0;
    troop->m_MoveSpeedScale = 1;
    troop->SetFormation(formation);
    // Registered last, when everything that `CollectSoldier` reads is in place.
    troop->m_ID = TroopSoldierManager::Instance().AddTroop(troop);
    return troop;
}

void TroopRenderObject::SetActive(bool active) {
    // The flag changes before the work, because `RefreshFormation` creates rows only while it is
    // set. A repeated call does nothing.
    if (std::exchange(m_Active, active) == active) {
        return;
    }
    if (active) {
        PlayBindEffect();
        RefreshFormation();
    } else {
        std::exchange(m_BindEffect, {}).Release();
        ReleaseRowsFrom(0);
    }
}

void TroopRenderObject::SetFormation(ITroopFormation& formation) {
    m_Formation = &formation;
    // A negative row count becomes 0. An inactive troop only remembers the formation and gets its
    // rows in `SetActive`.
    m_GroupCount = std::clamp(formation.MaxRowCount(), 0, TroopSoldierManager::MAX_ROW_COUNT);
    if (m_Active) {
        PlayBindEffect();
        // Going from 5 rows to 3 releases rows 3 and 4, while rows 0 to 2 are kept and refreshed
        // from the new formation.
        ReleaseRowsFrom(m_GroupCount);
        RefreshFormation();
    }
}

void TroopRenderObject::RefreshFormation() {
    // `m_Active` is read again before each row, so a troop that is switched off on the way gets no
    // further rows.
    for (int32_t row = 0; m_Active && row < m_GroupCount; ++row) {
        if (!m_Groups[row]) {
            m_Groups[row] = TroopSoldierGroup::Create(m_Transform, row, m_RenderLayer);
        }
        m_Groups[row]->RefreshSoldiers(*m_Formation);
    }
}

void TroopRenderObject::RefreshFormation(int32_t rowIndex, int32_t colIndex) const {
    if (rowIndex >= 0 && rowIndex < m_GroupCount && m_Groups[rowIndex]) {
        m_Groups[rowIndex]->RefreshFormation(colIndex, *m_Formation);
    }
}

void TroopRenderObject::Release() {
    // The id is valid from `Create` until here, so a second `Release` does nothing and the object
    // cannot enter the pool twice.
    if (!m_ID.IsVaild()) {
        return;
    }
    // Keeps the object alive when the manager lets go of it, until it has been handed to the pool.
    const std::shared_ptr<TroopRenderObject> self = shared_from_this();
    SetActive(false);
    m_Formation = nullptr;
    m_TroopInfo = nullptr;
    m_Transform = nullptr;
    m_RenderLayer = TroopSoldierManager::k_DefaultLayer;
    m_GroupCount = 0;
    // The id is cleared before `RemoveTroop` runs, so a nested `Release` would return at once.
    TroopSoldierManager::Instance().RemoveTroop(std::exchange(m_ID, {}));
    ObjectPool<TroopRenderObject>::Recycle(self);
}

// The returned record belongs at `troopIndex` in the job's troops, where the soldiers look it up.
// All of the game's data is read before the first row is collected, so if a vanished object makes
// this throw, none of the troop's soldiers has been added.
TroopJobInfo TroopRenderObject::CollectSoldier(int32_t troopIndex,
                                               const SoldierJobInfoCollect& soldierJobInfoCollect) const {
    const ITroopInfo& data = *m_TroopInfo;
    const ITroopFormation& formation = *m_Formation;
    const TroopJobInfo info{
        .id = m_ID,
        .ObjectId = data.ObjectId(),
        .targetObjectId = data.targetObjectId(),
        .moveSpeed = (m_OverrideMoveSpeed > 0 ? m_OverrideMoveSpeed : data.moveSpeed()) * m_MoveSpeedScale,
        .angleSpeed = formation.AngleSpeed(),
        .position = m_Transform->position(),
        .rotation = m_Transform->rotation(),
        .moveSoldierAnim = data.MoveSoldierAnim(),
        .idleSoldierAnim = data.IdleSoldierAnim(),
        .SoldierUseTroopRotation = data.SoldierUseTroopRotation(),
        .IsMoving = data.IsMoving()};
    for (const std::shared_ptr<TroopSoldierGroup>& row : m_Groups) {
        if (row) {
            row->CollectSoldier(troopIndex, soldierJobInfoCollect);
        }
    }
    return info;
}

void TroopRenderObject::PlayBindEffect() {
    // The old loop ends first, even if the new formation has no effect or the new one fails to
    // play.
    std::exchange(m_BindEffect, {}).Release();
    const uint32_t effectId = m_Formation->BindEffectId();
    if (effectId != 0 && Deref(EffectPlayer::Default()).PlayBindEffectLoop(effectId, m_BindEffect)) {
        m_BindEffect.SetSourcePoint(m_Transform);
    }
}

void TroopRenderObject::ReleaseRowsFrom(int32_t row) {
    for (std::shared_ptr<TroopSoldierGroup>& group : std::span(m_Groups).subspan(row)) {
        if (group) {
            // The slot is emptied before the row is released, so a later `RefreshFormation`
            // creates a fresh row there. `row` may equal the array's size, which leaves nothing to
            // do.
            std::exchange(group, nullptr)->Release();
        }
    }
}

} // namespace orrin
