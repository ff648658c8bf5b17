#pragma once

#include <deque>
#include <vector>

#include "core/app/SingletonObj.h"
#include "core/settings/LocalSaveDataBase.h"
#include "core/timers/TimerHandle.h"

namespace orrin {

/// Hands out settings records by name, and writes those that change, one a second, so that a burst of changes costs
/// one write.
///
///     LocalSaveDataManager::Instance().GetDeviceData<UserSettingLocalData>("UserSetting")->SetMusicVolume(40);
///
/// A file that is missing or damaged gives the defaults. So does a name or a player id that would lead out of its
/// folder; that is logged, and the record has no file.
class LocalSaveDataManager : public SingletonObj<LocalSaveDataManager> {
public:
    /// Records that were handed out stay with the player they were made for. The id outlasts `Release`.
    void SetPlayerId(std::string playerId) { m_PlayerId = std::move(playerId); }

    /// Null when the name is taken by a record of another class. Throws unless the manager is created.
    template <class T>
    std::shared_ptr<T> GetDeviceData(const std::string& name) {
        return GetData<T>(name, true);
    }

    /// The same; also null, with an error, while there is no player id.
    template <class T>
    std::shared_ptr<T> GetUserData(const std::string& name) {
        return CheckPlayerId() ? GetData<T>(name, false) : nullptr;
    }

    /// Writes every record that has changed, now.
    void SaveAll();

    /// Deletes the device's file of that name, or else the player's. A record that was handed out keeps its values.
    void DeleteLocalDataFile(const std::string& name);

private:
    friend class LocalSaveDataBase;

    using Record = std::shared_ptr<LocalSaveDataBase>;

    struct RecordClass {
        const TypeInfo& type;
        Record (*make)();
    };

    struct Entry {
        std::string name;
        /// Empty for a record of the device.
        std::string playerId;
        Record record;
    };

    template <class T>
    std::shared_ptr<T> GetData(const std::string& name, bool isDevice) {
        const RecordClass recordClass{TypeOf<T>(), []() -> Record { return std::make_shared<T>(); }};
        return std::dynamic_pointer_cast<T>(GetRecord(name, isDevice, recordClass));
    }

    void OnCreate() override;
    void OnRelease() override;

    Record GetRecord(const std::string& name, bool isDevice, RecordClass recordClass);
    static Record Load(const std::string& path, RecordClass recordClass);
    bool CheckPlayerId() const;
    /// Empty, with an error, when there can be no such file.
    std::string PathOf(const std::string& name, bool isDevice) const;

    void EnqueueChanged(Record record);
    /// False when none was waiting.
    bool SaveNext();

    TimerHandle m_SaveTimer;
    std::string m_LocalSavePath;
    std::deque<Record> m_SaveQueue;
    /// In the order of the first requests. There are a dozen or so.
    std::vector<Entry> m_DataDic;
    std::string m_PlayerId;
};

} // namespace orrin
