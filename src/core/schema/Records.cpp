/*
 * Describes the configuration records to the type system and holds the few computations they
 * offer. Each `Describe` pairs a field's name with the member that stores it, so a member left out
 * is unknown to whatever works from the description. The getters of `ScpBindModel` share `RowOr`,
 * which turns one row of a table of floats into a vector or falls back on a neutral value.
 */
#include "core/containers/ReadOnlyArrayCodec.h"
#include "core/schema/ScpAnimation.h"
#include "core/schema/ScpAnimationSet.h"
#include "core/schema/ScpBattleModel.h"
#include "core/schema/ScpBindModel.h"
#include "core/schema/ScpIcon.h"
#include "core/schema/ScpLanguage.h"
#include "core/schema/ScpModel.h"

namespace orrin {
namespace {

// The fallback covers a missing row, not a short one: with two rows, index 2 gives `fallback`,
// while a row of two numbers fails at `row[2]`.
float3 RowOr(const ReadOnlyArray2D<float>& rows, int32_t index, float3 fallback) {
    if (!rows.HasIndex(index)) {
        return fallback;
    }
    const ReadOnlyArray<float>& row = rows[index];
    return {row[0], row[1], row[2]};
}

} // namespace

// The names are separate strings, so renaming a member leaves the name it is described by as it
// was.
void ScpModel::Describe(TypeBuilder<ScpModel>& type) {
    type.Field("KEY", &ScpModel::KEY)
        .Field("Type", &ScpModel::Type)
        .Field("AssetName", &ScpModel::AssetName)
        .Field("MeshName", &ScpModel::MeshName)
        .Field("Scale", &ScpModel::Scale)
        .Field("BindModels", &ScpModel::BindModels)
        .Field("AdjustColor", &ScpModel::AdjustColor);
}

void ScpBindModel::Describe(TypeBuilder<ScpBindModel>& type) {
    type.Field("KEY", &ScpBindModel::KEY)
        .Field("ModelId", &ScpBindModel::ModelId)
        .Field("EffectId", &ScpBindModel::EffectId)
        .Field("BindPoints", &ScpBindModel::BindPoints)
        .Field("Scale", &ScpBindModel::Scale)
        .Field("Position", &ScpBindModel::Position)
        .Field("Rotation", &ScpBindModel::Rotation);
}

float3 ScpBindModel::GetPosition(int32_t index) const {
    return RowOr(Position, index, float3(0));
}

// The neutral scale is 1, not 0, which would shrink the child to nothing.
float3 ScpBindModel::GetScale(int32_t index) const {
    return RowOr(Scale, index, float3(1));
}

// The row is read as Euler angles and converted here; without a row, three zero angles give the
// identity rotation.
quaternion ScpBindModel::GetRotation(int32_t index) const {
    return FromEuler(RowOr(Rotation, index, float3(0)));
}

void ScpBattleModel::Describe(TypeBuilder<ScpBattleModel>& type) {
    type.Field("KEY", &ScpBattleModel::KEY)
        .Field("ModelId", &ScpBattleModel::ModelId)
        .Field("AnimGroup", &ScpBattleModel::AnimGroup)
        .Field("Size_X", &ScpBattleModel::Size_X)
        .Field("Size_Y", &ScpBattleModel::Size_Y)
        .Field("Size_Z", &ScpBattleModel::Size_Z)
        .Field("BattleEffectType", &ScpBattleModel::BattleEffectType)
        .Field("BattleEffectID", &ScpBattleModel::BattleEffectID)
        .Field("HidePropAnimId", &ScpBattleModel::HidePropAnimId);
}

void ScpAnimation::Describe(TypeBuilder<ScpAnimation>& type) {
    type.Field("KEY", &ScpAnimation::KEY)
        .Field("Name", &ScpAnimation::Name)
        .Field("LoopCountMin", &ScpAnimation::LoopCountMin)
        .Field("LoopCountMax", &ScpAnimation::LoopCountMax)
        .Field("EffectId", &ScpAnimation::EffectId)
        .Field("LocalPosOffset", &ScpAnimation::LocalPosOffset)
        .Field("StartTimeOffset", &ScpAnimation::StartTimeOffset);
}

void ScpAnimationSet::Describe(TypeBuilder<ScpAnimationSet>& type) {
    type.Field("KEY", &ScpAnimationSet::KEY)
        .Field("Animation", &ScpAnimationSet::Animation)
        .Field("AnimationPlayMode", &ScpAnimationSet::AnimationPlayMode)
        .Field("AnimationWeight", &ScpAnimationSet::AnimationWeight)
        .Field("AnimLoop", &ScpAnimationSet::AnimLoop);
}

void ScpIcon::Describe(TypeBuilder<ScpIcon>& type) {
    type.Field("KEY", &ScpIcon::KEY).Field("Type", &ScpIcon::Type).Field("Icon", &ScpIcon::Icon);
}

// Type "Common" with Icon "close" gives "Atlas/Common[close]"; with an empty Type the result is
// just "close", so Icon must then be a complete key.
std::string ScpIcon::GetAssetKey() const {
    return Type.empty() ? Icon : "Atlas/" + Type + "[" + Icon + "]";
}

// Unlike the other records here, this one has no KEY field: the text key it is looked up by is not
// part of it.
void ScpLanguage::Describe(TypeBuilder<ScpLanguage>& type) {
    type.Field("Value", &ScpLanguage::Value);
}

} // namespace orrin
