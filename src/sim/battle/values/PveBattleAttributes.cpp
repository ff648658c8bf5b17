/*
 * Turns attribute numbers into fields of `PveBattleAttributes` through one table of member
 * pointers. Reads and writes by integer pass a range check that only logs, then take the same path
 * as those by type, where a number without a field finds a null pointer. The operators walk the
 * same table, so a field listed there takes part in the arithmetic too.
 */
#include "sim/battle/values/PveBattleAttributes.h"

#include <string>

#include "core/logging/LOG.h"

namespace orrin::PveBattleStatic {
namespace {

using Attributes = PveBattleAttributes;
using Field = float Attributes::*;

/// By attribute number, from 1.
constexpr Field k_Fields[] = {
    &Attributes::HP,
    &Attributes::Atk,
    &Attributes::Defence,
    &Attributes::MagicAtk,
    &Attributes::MagicDefence,
    &Attributes::AtkSpeed,
    &Attributes::MoveSpeed,
    &Attributes::AtkRange,
    &Attributes::HitValue,
    &Attributes::MissValue,
    &Attributes::CritValue,
    &Attributes::AntiCritValue,
    &Attributes::HitRate,
    &Attributes::MissRate,
    &Attributes::CritRate,
    &Attributes::AntiCritRate,
    &Attributes::DamageIncrease,
    &Attributes::DamageReduction,
    &Attributes::CritDamageIncrease,
    &Attributes::CritDamageReduction,
    &Attributes::SkillDamageIncrease,
    &Attributes::SkillDamageReduction,
    &Attributes::DamageBasic,
    &Attributes::NormalAtkDamageIncrease,
    &Attributes::NormalAtkDamageReduction,
    &Attributes::CounterAtkDamageIncrease,
    &Attributes::CounterAtkDamageReduction,
    &Attributes::PhyDamageIncrease,
    &Attributes::PhyDamageReduction,
    &Attributes::GunDamageIncrease,
    &Attributes::GunDamageReduction,
    &Attributes::ElectricDamageIncrease,
    &Attributes::ElectricDamageReduction,
};

constexpr auto k_Count = static_cast<uint32_t>(PveBattleAttributeType::AttributeCount);
// The first check keeps the table as long as the enum, 34 - 1 = 33 entries, and the second rejects
// a struct member that the table lacks. Neither sees the order, which must follow the enum.
static_assert(std::size(k_Fields) == k_Count - 1 && sizeof(Attributes) == std::size(k_Fields) * sizeof(float));

/// Null when there is none.
Field FieldOf(PveBattleAttributeType type) {
    // Type 0 wraps to 4294967295 and so fails the same test as a type that is too big; type 1
    // gives entry 0, `HP`.
    const uint32_t index = static_cast<uint32_t>(type) - 1;
    return index < std::size(k_Fields) ? k_Fields[index] : nullptr;
}

// A bad number is logged but still passed on, since `FieldOf` then answers null. The unsigned cast
// catches negatives as well; 0 goes unlogged.
PveBattleAttributeType CheckedType(int32_t number, const char* complaint) {
    if (static_cast<uint32_t>(number) >= k_Count) {
        LOG::ERROR(complaint + std::to_string(number));
    }
    return static_cast<PveBattleAttributeType>(number);
}

// `compute` gets the member pointer rather than a value, so that one lambda can read the same
// field from both operands.
template <class Compute>
Attributes ForEachField(Compute compute) {
    Attributes result;
    for (const Field field : k_Fields) {
        result.*field = compute(field);
    }
    return result;
}

} // namespace

float Attributes::GetAttribute(PveBattleAttributeType attributeType) const {
    const Field field = FieldOf(attributeType);
    return field ? this->*field : 0;
}

void Attributes::SetAttribute(PveBattleAttributeType attributeType, float value) {
    if (const Field field = FieldOf(attributeType)) {
        this->*field = value;
    }
}

float Attributes::GetAttribute(int32_t attributeType) const {
    return GetAttribute(CheckedType(attributeType, "PveBattleAttributeType out of range: "));
}

void Attributes::SetAttribute(int32_t attributeType, float value) {
    SetAttribute(CheckedType(attributeType, "PveBattleAttributes index out of range: "), value);
}

Attributes Attributes::operator+(const Attributes& other) const {
    return ForEachField([&](Field field) { return this->*field + other.*field; });
}

Attributes Attributes::operator-(const Attributes& other) const {
    return ForEachField([&](Field field) { return this->*field - other.*field; });
}

Attributes Attributes::operator*(float value) const {
    return ForEachField([&](Field field) { return this->*field * value; });
}

Attributes Attributes::operator/(float value) const {
    return ForEachField([&](Field field) { return this->*field / value; });
}

} // namespace orrin::PveBattleStatic
