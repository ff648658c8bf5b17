#pragma once

#include "core/containers/ReadOnlyArray.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// A soldier in battle. The module hands it over with a formation, not through a bridge.
struct ScpBattleModel {
    static void Describe(TypeBuilder<ScpBattleModel>& type);

    uint32_t KEY = 0;
    /// An `ScpModel`.
    uint32_t ModelId = 0;
    /// An `ScpAnimationSet` for each animation state.
    ReadOnlyArray<uint32_t> AnimGroup;
    float Size_X = 0;
    float Size_Y = 0;
    float Size_Z = 0;
    /// The attack effect is 0 bound to the soldier and played once, or 1 flies to the target.
    int32_t BattleEffectType = 0;
    /// 0 for none.
    uint32_t BattleEffectID = 0;
    /// The material animation that is played when the soldier begins to hide.
    uint32_t HidePropAnimId = 0;
};

} // namespace orrin
