/*
 * Keeps small groups of settings in memory, each with its defaults, and reports changes to the
 * shared base class so that they get written. The manager makes a record with
 * `std::make_shared<T>()`, so each class needs a default constructor, and the member initialisers
 * are the values a player has before anything was stored. Getters read memory alone. To add a
 * setting, give it a member with a default, a setter that reports the change, and a line in
 * `Describe`.
 */
#pragma once

#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/settings/LocalSaveDataBase.h"

namespace orrin {

// A single flag, false until it is set or read from a file.
class ActivityLocalData : public LocalSaveDataBase {
public:
    static void Describe(TypeBuilder<ActivityLocalData>& type);

    bool HasClicked() const { return m_HasClicked; }
    // Setting the value it already has is no change, so callers need not compare first.
    void SetHasClicked(bool value) { Change(m_HasClicked, value); }

private:
    bool m_HasClicked = false;
};

// Has the same content as `ActivityLocalData` but is a class of its own: the manager gives null
// when a name is asked for with another class than its record has.
class CitizenTalkLocakData : public LocalSaveDataBase {
public:
    static void Describe(TypeBuilder<CitizenTalkLocakData>& type);

    bool HasClicked() const { return m_HasClicked; }
    void SetHasClicked(bool value) { Change(m_HasClicked, value); }

private:
    bool m_HasClicked = false;
};

class PveBattleLocalData : public LocalSaveDataBase {
public:
    static void Describe(TypeBuilder<PveBattleLocalData>& type);

    bool CardBattleAutoHeroRage() const { return m_CardBattleAutoHeroRage; }
    void SetCardBattleAutoHeroRage(bool value) { Change(m_CardBattleAutoHeroRage, value); }

private:
    bool m_CardBattleAutoHeroRage = false;
};

class TroopControllSettingLocalData : public LocalSaveDataBase {
public:
    static void Describe(TypeBuilder<TroopControllSettingLocalData>& type);

    bool IsStation() const { return m_IsStation; }
    void SetIsStation(bool value) { Change(m_IsStation, value); }

private:
    bool m_IsStation = false;
};

/// Sound and picture.
class UserSettingLocalData : public LocalSaveDataBase {
public:
    static void Describe(TypeBuilder<UserSettingLocalData>& type);

    int32_t MusicVolume() const { return m_MusicVolume; }
    // Keeps the number as given; no range is checked here, nor in the other numeric setters of
    // this class.
    void SetMusicVolume(int32_t value) { Change(m_MusicVolume, value); }

    int32_t EffectVolume() const { return m_EffectVolume; }
    void SetEffectVolume(int32_t value) { Change(m_EffectVolume, value); }

    bool IsActiveAudio() const { return m_IsActiveAudio; }
    void SetIsActiveAudio(bool value) { Change(m_IsActiveAudio, value); }

    int32_t FPS() const { return m_FPS; }
    void SetFPS(int32_t value) { Change(m_FPS, value); }

    int32_t PictureQuality() const { return m_PictureQuality; }
    void SetPictureQuality(int32_t value) { Change(m_PictureQuality, value); }

private:
    // This and the initialisers below are what a player without a stored file gets.
    int32_t m_MusicVolume = 100;
    int32_t m_EffectVolume = 100;
    bool m_IsActiveAudio = true;
    int32_t m_FPS = 30;
    int32_t m_PictureQuality = -1;
};

/// The troops whose warning the player has dismissed. They are not in the file: they last for one game stage.
class CityWarWarningLocalData : public LocalSaveDataBase {
public:
    // False for every troop until `SetDataInfo` has been called.
    bool IsIgnore(int64_t troopId) const { return m_IgnoredTroops.contains(troopId); }
    void SetDataInfo(std::unordered_set<int64_t> troopIds);

private:
    std::unordered_set<int64_t> m_IgnoredTroops;
};

// One on/off switch for each soldier type, stored as a map, so that new types need no new field.
class MilitaryQuickTrainData : public LocalSaveDataBase {
public:
    /// By soldier type in decimal digits.
    using Switches = tsl::ordered_map<std::string, bool>;

    static void Describe(TypeBuilder<MilitaryQuickTrainData>& type);

    // Refers to the record's own map, so later setter calls show through it. Copy it to keep a
    // snapshot.
    const Switches& QuickTrainSettings() const { return m_QuickTrainSettings; }
    void SetQuickTrainSettings(Switches settings);

    /// False for a type that was never set.
    bool GetQuickTrainSetting(int32_t soldierType) const;
    // Switching off stores false and leaves the entry in the map.
    void SetQuickTrainSetting(int32_t soldierType, bool isOn);

private:
    // Iterates in the order of insertion, not by number: after setting 10 and then 2, "10" comes
    // first.
    Switches m_QuickTrainSettings;
};

// The heroes and soldier counts of a team. The hero list reports its own changes; the soldier map
// can also be changed in place, and then the caller has to report it.
class TeamSettingLocalData : public LocalSaveDataBase {
public:
    using SoldierCounts = tsl::ordered_map<std::string, int32_t>;

    static void Describe(TypeBuilder<TeamSettingLocalData>& type);

    // A view of the live list. Adding or removing a hero can invalidate iterators and element
    // references taken from it.
    const std::vector<std::string>& Heros() const { return m_Heros; }
    void SetHeros(std::vector<std::string> heros);
    /// Unless the team has that hero.
    void AddHero(const std::string& hero);
    void RemoveHero(const std::string& hero);
    void ClearHero();

    /// Call `MarkIsDirty` after changing it.
    SoldierCounts& Soldiers() { return m_Soldiers; }
    // Marks the record itself, so no further call is needed.
    void SetSoldiers(SoldierCounts soldiers);

private:
    // In the order of adding, since `AddHero` appends.
    std::vector<std::string> m_Heros;
    SoldierCounts m_Soldiers;
};

} // namespace orrin
