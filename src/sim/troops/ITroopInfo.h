#pragma once

#include <span>

#include "engine/base/Prelude.h"
#include "engine/base/WeakPointer.h"

namespace orrin {

/// An index into a battle model's `AnimGroup`.
enum class SoldierAnimation : int32_t { Idle, Attack, Move, Chase, Rout, Die };

// These three are only for the game.
enum class TroopStatus : int32_t { Stationed, Attack, March, Rout, Chase, Pick, Escape };
enum class TroopSkillType : int32_t { Normal, Active, Passive, Counter, Special };
enum class PlayerFormationType : int32_t { None, SLGInnerCity, SLGPreview, SLGWorldmap, Max };

struct TroopHeroInfo {
    uint32_t heroId = 0;
    uint32_t heroLv = 0;
    uint32_t heroStar = 0;
    uint32_t skillID = 0;
};

struct SoldierCountInfo {
    uint32_t soldierId = 0;
    uint32_t soldierCount = 0;
};

struct SoldierDepletionInfo {
    int32_t soldierType = 0;
    uint32_t count = 0;
};

/// The game's data of one troop, read in every frame. The heroes and the counts are for the game's own formations.
class ITroopInfo : public virtual WeakTarget {
public:
    virtual ~ITroopInfo() = default;

    virtual float moveSpeed() const = 0;
    virtual bool IsMoving() const = 0;
    /// Otherwise each soldier faces where it walks.
    virtual bool SoldierUseTroopRotation() const = 0;
    virtual TroopHeroInfo mainHeroInfo() const = 0;
    virtual uint32_t maxSoldierCount() const = 0;
    virtual uint32_t totalSoldierCount() const = 0;
    virtual uint32_t totalSoldierDepletion() const = 0;
    virtual int64_t ObjectId() const = 0;
    /// The `ObjectId` of the troop that it attacks; 0 for none.
    virtual int64_t targetObjectId() const = 0;
    virtual bool GetViceHeroInfo(int32_t index, TroopHeroInfo& heroInfo) const = 0;
    virtual SoldierAnimation MoveSoldierAnim() const = 0;
    virtual SoldierAnimation IdleSoldierAnim() const = 0;
    virtual std::span<const SoldierCountInfo> GetTotalSoldierInfo() const = 0;
    virtual uint32_t GetSoldierDepletionCount(uint32_t soldierType) const = 0;
};

} // namespace orrin
