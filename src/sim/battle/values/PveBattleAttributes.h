/*
 * Holds a unit's battle numbers as plain named floats that can also be reached by enum or by
 * integer. All three ways touch the same storage, so a write by number shows in the named field at
 * once. The arithmetic returns a new set and leaves its operands as they were.
 */
#pragma once

#include <cstdint>

namespace orrin::PveBattleStatic {

// Each number, less one, is an index into the field table of the source file, so a new entry needs
// a float field and a table row in the matching place. Starting at 1 leaves 0 without a field.
enum class PveBattleAttributeType : int32_t {
    HP = 1,
    Atk,
    Defence,
    MagicAtk,
    MagicDefence,
    AtkSpeed,
    MoveSpeed,
    AtkRange,
    HitValue,
    MissValue,
    CritValue,
    AntiCritValue,
    HitRate,
    MissRate,
    CritRate,
    AntiCritRate,
    DamageIncrease,
    DamageReduction,
    CritDamageIncrease,
    CritDamageReduction,
    SkillDamageIncrease,
    SkillDamageReduction,
    DamageBasic,
    NormalAtkDamageIncrease,
    NormalAtkDamageReduction,
    CounterAtkDamageIncrease,
    CounterAtkDamageReduction,
    PhyDamageIncrease,
    PhyDamageReduction,
    GunDamageIncrease,
    GunDamageReduction,
    ElectricDamageIncrease,
    ElectricDamageReduction,
    // One past the last attribute, so 34 here. It must stay last, as the range check and the
    // table's expected length derive from it.
    AttributeCount,
};

/// The numbers that describe a unit in battle. What they mean is the game's business.
struct PveBattleAttributes {
    /// A type that has no field reads as 0 and takes no value.
    float GetAttribute(PveBattleAttributeType attributeType) const;
    void SetAttribute(PveBattleAttributeType attributeType, float value);

    /// The same by number; one outside 0 to 33 is logged as an error too.
    float GetAttribute(int32_t attributeType) const;
    void SetAttribute(int32_t attributeType, float value);
    // Gives a copy, so it cannot be assigned to; write through `SetAttribute`.
    float operator[](int32_t attributeType) const { return GetAttribute(attributeType); }

    /// Field by field.
    PveBattleAttributes operator+(const PveBattleAttributes& other) const;
    PveBattleAttributes operator-(const PveBattleAttributes& other) const;
    PveBattleAttributes operator*(float value) const;
    // The divisor is not checked: 0 gives infinities, or NaN for fields that are 0.
    PveBattleAttributes operator/(float value) const;

    float HP = 0;
    float Atk = 0;
    float Defence = 0;
    float MagicAtk = 0;
    float MagicDefence = 0;
    float AtkSpeed = 0;
    float MoveSpeed = 0;
    float AtkRange = 0;
    float HitValue = 0;
    float MissValue = 0;
    float CritValue = 0;
    float AntiCritValue = 0;
    float HitRate = 0;
    float MissRate = 0;
    float CritRate = 0;
    float AntiCritRate = 0;
    float DamageIncrease = 0;
    float DamageReduction = 0;
    float CritDamageIncrease = 0;
    float CritDamageReduction = 0;
    float SkillDamageIncrease = 0;
    float SkillDamageReduction = 0;
    float DamageBasic = 0;
    float NormalAtkDamageIncrease = 0;
    float NormalAtkDamageReduction = 0;
    float CounterAtkDamageIncrease = 0;
    float CounterAtkDamageReduction = 0;
    float PhyDamageIncrease = 0;
    float PhyDamageReduction = 0;
    float GunDamageIncrease = 0;
    float GunDamageReduction = 0;
    float ElectricDamageIncrease = 0;
    float ElectricDamageReduction = 0;
};

} // namespace orrin::PveBattleStatic
