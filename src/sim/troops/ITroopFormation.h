#pragma once

#include "core/schema/ScpBattleModel.h"
#include "core/schema/ScpModel.h"
#include "engine/base/WeakPointer.h"
#include "engine/math/Vector.h"

namespace orrin {

struct BattleModelInfo {
    ScpBattleModel battleModelScp;
    ScpModel modelScp;
};

/// One slot of a formation.
struct TroopFormationModelInfo {
    BattleModelInfo modelInfo;
    /// In the troop's space.
    float3 localPosition{};
    /// For reaching the slot while the troop stands; 0 leaves that to the troop's speed.
    float moveSpeed = 0;
    float modelScale = 0;
};

/// Where the soldiers of a troop stand. Rows and models beyond the tenth are ignored. The sizes, `RefreshFormation` and
/// `Release` are for the game, which owns its formations.
class ITroopFormation : public virtual WeakTarget {
public:
    virtual ~ITroopFormation() = default;

    /// How fast soldiers turn, in degrees per second; 0 is at once.
    virtual float AngleSpeed() const = 0;
    virtual int32_t MaxRowCount() const = 0;
    /// A looping effect on the troop; 0 for none.
    virtual uint32_t BindEffectId() const { return 0; }
    virtual float3 SizeMin() const = 0;
    virtual float3 SizeMax() const = 0;
    virtual int32_t GetModelCount(int32_t rowIndex) const = 0;
    /// False leaves the slot as it is.
    virtual bool GetModelInfo(int32_t rowIndex, int32_t colIndex, TroopFormationModelInfo& info) const = 0;
    virtual bool RefreshFormation() = 0;
    virtual void Release() = 0;
};

} // namespace orrin
