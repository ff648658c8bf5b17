#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

enum class EffectType { BindEffect, FlyEffect, Max };

/// A `Hiding` effect is still on show, but has ended for its handles.
enum class EffectState { Playing, Hiding, Done };

enum class EffectObjType { Prefab, ModelId, Atmosphere };

/// Bits, each a reason to hide an effect.
enum class EffectObejctActiveFlag : uint32_t {
    None = 0,
    ActiveSelf = 1,
    ActivePlayer = 2,
    CullState = 4,
    WaitTarget = 8,
};

/// Takes the reason out of `reasons` when `active`, and otherwise puts it in. True when that changed them.
constexpr bool SetActiveFlag(EffectObejctActiveFlag& reasons, EffectObejctActiveFlag reason, bool active) {
    const auto before = static_cast<uint32_t>(reasons);
    const auto bits = static_cast<uint32_t>(reason);
    const uint32_t after = active ? before & ~bits : before | bits;
    reasons = static_cast<EffectObejctActiveFlag>(after);
    return after != before;
}

} // namespace orrin
