#pragma once

#include "fx/effects/EffectHandle.h"
#include "sim/troops/TroopSoldierGroup.h"

namespace orrin {

/// Draws a troop as rows of soldiers, who follow its transform on foot. Pooled. Main thread only.
///
///     m_Troop = TroopRenderObject::Create(transform(), m_Info, m_Formation, TroopSoldierManager::k_DefaultLayer);
///     m_Troop->SetActive(true);
///     std::exchange(m_Troop, nullptr)->Release();
///
/// The game keeps the transform, the data and the formation. Once any of them is gone, whatever would read it throws
/// `NullReferenceError`, `CollectSoldier` too; switching off and `Release` still work.
class TroopRenderObject : public std::enable_shared_from_this<TroopRenderObject> {
public:
    /// It starts inactive.
    static std::shared_ptr<TroopRenderObject> Create(Ref<Transform> transform, ITroopInfo& troopInfo,
                                                     ITroopFormation& formation, int32_t renderLayer);

    /// Only an active troop has soldiers. They come and go at once.
    void SetActive(bool active);
    void SetFormation(ITroopFormation& formation);
    /// Asks the formation again for every slot; the soldiers that it has no more fade out.
    void RefreshFormation();
    /// The same for the place and speed of one slot.
    void RefreshFormation(int32_t rowIndex, int32_t colIndex) const;

    /// A positive speed takes the place of the data's.
    void SetOverrideMoveSpeed(float moveSpeed) { m_OverrideMoveSpeed = moveSpeed; }
    void SetMoveSpeedScale(float speedScale) { m_MoveSpeedScale = speedScale; }

    /// It goes to the next caller, so drop the pointer.
    void Release();

    TroopJobInfo CollectSoldier(int32_t troopIndex, const SoldierJobInfoCollect& soldierJobInfoCollect) const;

private:
    void PlayBindEffect();
    void ReleaseRowsFrom(int32_t row);

    Ref<Transform> m_Transform;
    int32_t m_RenderLayer = 0;
    WeakPointer<ITroopInfo> m_TroopInfo;
    WeakPointer<ITroopFormation> m_Formation;
    int32_t m_GroupCount = 0;
    bool m_Active = false;
    std::array<std::shared_ptr<TroopSoldierGroup>, TroopSoldierManager::MAX_ROW_COUNT> m_Groups;
    NonSequenceSetId m_ID;
    float m_OverrideMoveSpeed = 0;
    float m_MoveSpeedScale = 1;
    EffectHandle m_BindEffect;
};

} // namespace orrin
