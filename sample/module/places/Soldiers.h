#pragma once

#include <cstdint>

/// The keys of "Tables/Soldiers" and "Tables/MaterialAnimations".
namespace orrin::sample::Soldiers {

/// `ScpModel`s, unarmed.
enum Model : uint32_t { k_Blue = 1, k_Red, k_Green };
/// `ScpBindModel`s.
enum Weapon : uint32_t { k_Sword = 1 };
/// `ScpAnimationSet`s. Standing and running start at a random time, so that no two are in step.
/// Fighting is attacking over and over.
enum Animation : uint32_t { k_Idle = 1, k_Run, k_Attack, k_Die, k_Fight };
/// Material animations: one white flash, and a golden pulse that goes on until it is stopped.
enum Glow : uint32_t { k_Hit = 1, k_Pulse };
/// And two that dissolve him: at once, and after he has had time to fall.
enum Fade : uint32_t { k_Fade = 3, k_LateFade };

} // namespace orrin::sample::Soldiers
