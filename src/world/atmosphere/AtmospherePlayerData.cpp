/*
 * Registers the fields of the ambient group data by name and answers two lookups on an actor's
 * record: a state by name, and a translation by its two ends. States and translations refer to
 * each other by index into the record's vectors, so reordering either vector means renumbering
 * those references.
 */
#include "world/atmosphere/AtmospherePlayerData.h"

#include <algorithm>

#include "engine/scene/types/Describe.h"

namespace orrin {

void AtmosphereObjectState::Describe(TypeBuilder<AtmosphereObjectState>& type) {
    type.Field("name", &AtmosphereObjectState::name)
        .Field("isDefault", &AtmosphereObjectState::isDefault)
        .Field("hideObject", &AtmosphereObjectState::hideObject)
        .Field("animName", &AtmosphereObjectState::animName)
        .Field("animLoop", &AtmosphereObjectState::animLoop)
        .Field("lifeTimeMin", &AtmosphereObjectState::lifeTimeMin)
        .Field("lifeTimeMax", &AtmosphereObjectState::lifeTimeMax)
        .Field("dontExitOnTimeEnd", &AtmosphereObjectState::dontExitOnTimeEnd)
        .Field("position", &AtmosphereObjectState::position)
        .Field("rotation", &AtmosphereObjectState::rotation)
        .Field("bindModelId", &AtmosphereObjectState::bindModelId)
        .Field("bindEffectId", &AtmosphereObjectState::bindEffectId)
        .Field("nextStateTranslations", &AtmosphereObjectState::nextStateTranslations)
        .Field("enterStateUsePath", &AtmosphereObjectState::enterStateUsePath);
}

void AtmosphereObjectStateTranslation::Describe(TypeBuilder<AtmosphereObjectStateTranslation>& type) {
    type.Field("moveAnim", &AtmosphereObjectStateTranslation::moveAnim)
        .Field("srcStateIndex", &AtmosphereObjectStateTranslation::srcStateIndex)
        .Field("dstStateIndex", &AtmosphereObjectStateTranslation::dstStateIndex)
        .Field("timeLength", &AtmosphereObjectStateTranslation::timeLength)
        .Field("bindModelId", &AtmosphereObjectStateTranslation::bindModelId)
        .Field("bindEffectId", &AtmosphereObjectStateTranslation::bindEffectId)
        .Field("moveCurve", &AtmosphereObjectStateTranslation::moveCurve)
        .Field("moveDirIgnore", &AtmosphereObjectStateTranslation::moveDirIgnore)
        .Field("type", &AtmosphereObjectStateTranslation::type);
}

// `random` isn't registered: it is runtime state, seeded from the clock when a record is
// constructed without one.
void AtmosphereObjectData::Describe(TypeBuilder<AtmosphereObjectData>& type) {
    type.Field("modelId", &AtmosphereObjectData::modelId)
        .Field("findPathMoveSpeed", &AtmosphereObjectData::findPathMoveSpeed)
        .Field("findPathMoveAnim", &AtmosphereObjectData::findPathMoveAnim)
        .Field("disableShadow", &AtmosphereObjectData::disableShadow)
        .Field("states", &AtmosphereObjectData::states)
        .Field("translations", &AtmosphereObjectData::translations);
}

// Collects the indices of all matches, then draws one. With states "Swim", "Sleep", "Swim", the
// name "Swim" collects 0 and 2; a draw of 7 gives 7 % 2 = 1, hence state 2. Not const, because the
// draw advances `random`.
int32_t AtmosphereObjectData::GetStateIndex(std::string_view stateName) {
    // One buffer serves all records and is cleared on each call, so the method must not run on two
    // threads at once.
    static Immortal<std::vector<int32_t>> tempList;
    tempList->clear();
    for (int32_t i = 0; i < std::ssize(states); ++i) {
        // The empty name also matches a state whose own name is empty, default or not.
        if (states[i].name == stateName || (stateName.empty() && states[i].isDefault)) {
            tempList->push_back(i);
        }
    }
    // The test for empty comes first, as it also keeps the modulo from dividing by zero.
    return tempList->empty() ? -1 : (*tempList)[random.NextUInt() % tempList->size()];
}

// Direction counts: a translation from 0 to 1 isn't found for 1 to 0. The result points into
// `translations`, so it holds only until that vector changes.
const AtmosphereObjectStateTranslation* AtmosphereObjectData::FindTranslation(int32_t srcStateIndex,
                                                                              int32_t dstStateIndex) const {
    const auto found = std::ranges::find_if(translations, [=](const AtmosphereObjectStateTranslation& translation) {
        return translation.srcStateIndex == srcStateIndex && translation.dstStateIndex == dstStateIndex;
    });
    return found == translations.end() ? nullptr : &*found;
}

void AtmospherePlayerData::Describe(TypeBuilder<AtmospherePlayerData>& type) {
    type.Field("center", &AtmospherePlayerData::center)
        .Field("radius", &AtmospherePlayerData::radius)
        .Field("objects", &AtmospherePlayerData::objects);
}

} // namespace orrin
