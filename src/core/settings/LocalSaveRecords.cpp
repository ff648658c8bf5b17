/*
 * Ties the members of the settings records to the names they are stored under, and holds the
 * setters and lookups that need more than a line. `Describe` lists what is stored; the setters
 * change the values in memory and then report the change to the base class, which leads to a later
 * write. Plain replacements call `MarkIsDirty` whether or not the value differs, while `Change`
 * reports real differences.
 */
#include "core/settings/LocalSaveRecords.h"

#include <algorithm>

#include "engine/scene/types/Describe.h"

namespace orrin {

// The string, not the member's name, is what ties a stored value to its field. A renamed member
// has to keep its string, or values already stored are no longer found.
void ActivityLocalData::Describe(TypeBuilder<ActivityLocalData>& type) {
    type.Field("HasClicked", &ActivityLocalData::m_HasClicked);
}

void CitizenTalkLocakData::Describe(TypeBuilder<CitizenTalkLocakData>& type) {
    type.Field("HasClicked", &CitizenTalkLocakData::m_HasClicked);
}

void PveBattleLocalData::Describe(TypeBuilder<PveBattleLocalData>& type) {
    type.Field("CardBattleAutoHeroRage", &PveBattleLocalData::m_CardBattleAutoHeroRage);
}

void TroopControllSettingLocalData::Describe(TypeBuilder<TroopControllSettingLocalData>& type) {
    type.Field("IsStation", &TroopControllSettingLocalData::m_IsStation);
}

void UserSettingLocalData::Describe(TypeBuilder<UserSettingLocalData>& type) {
    type.Field("MusicVolume", &UserSettingLocalData::m_MusicVolume)
        .Field("EffectVolume", &UserSettingLocalData::m_EffectVolume)
        .Field("IsActiveAudio", &UserSettingLocalData::m_IsActiveAudio)
        .Field("FPS", &UserSettingLocalData::m_FPS)
        .Field("PictureQuality", &UserSettingLocalData::m_PictureQuality);
}

// Replaces the whole set; ids from an earlier call that are not in `troopIds` count as not ignored
// from here on.
void CityWarWarningLocalData::SetDataInfo(std::unordered_set<int64_t> troopIds) {
    m_IgnoredTroops = std::move(troopIds);
    MarkIsDirty();
}

void MilitaryQuickTrainData::Describe(TypeBuilder<MilitaryQuickTrainData>& type) {
    type.Field("QuickTrainSettings", &MilitaryQuickTrainData::m_QuickTrainSettings);
}

void MilitaryQuickTrainData::SetQuickTrainSettings(Switches settings) {
    m_QuickTrainSettings = std::move(settings);
    MarkIsDirty();
}

// Looks up with `find`, so that asking about a type adds no entry. Type 7 is looked up as "7".
bool MilitaryQuickTrainData::GetQuickTrainSetting(int32_t soldierType) const {
    const auto found = m_QuickTrainSettings.find(std::to_string(soldierType));
    return found != m_QuickTrainSettings.end() && found->second;
}

// For a type 3 that has no entry and `isOn` false, "3" goes in as true and `Change` turns it to
// false. `value()` is needed because the iterator of a `tsl::ordered_map` gives the value as const
// through `second`.
void MilitaryQuickTrainData::SetQuickTrainSetting(int32_t soldierType, bool isOn) {
    // A new key starts as the opposite, so that storing false is a change too.
    Change(m_QuickTrainSettings.try_emplace(std::to_string(soldierType), !isOn).first.value(), isOn);
}

void TeamSettingLocalData::Describe(TypeBuilder<TeamSettingLocalData>& type) {
    type.Field("Heros", &TeamSettingLocalData::m_Heros).Field("Soldiers", &TeamSettingLocalData::m_Soldiers);
}

// Takes the list as it is; unlike `AddHero` it does not look for duplicates.
void TeamSettingLocalData::SetHeros(std::vector<std::string> heros) {
    m_Heros = std::move(heros);
    MarkIsDirty();
}

void TeamSettingLocalData::AddHero(const std::string& hero) {
    if (std::ranges::find(m_Heros, hero) == m_Heros.end()) {
        m_Heros.push_back(hero);
        MarkIsDirty();
    }
}

// Takes out the first match and keeps the order of the rest. A hero that is not in the list leaves
// the record unmarked.
void TeamSettingLocalData::RemoveHero(const std::string& hero) {
    if (const auto found = std::ranges::find(m_Heros, hero); found != m_Heros.end()) {
        m_Heros.erase(found);
        MarkIsDirty();
    }
}

// Goes through `Change`, so clearing an empty team causes no write.
void TeamSettingLocalData::ClearHero() {
    Change(m_Heros, {});
}

void TeamSettingLocalData::SetSoldiers(SoldierCounts soldiers) {
    m_Soldiers = std::move(soldiers);
    MarkIsDirty();
}

} // namespace orrin
