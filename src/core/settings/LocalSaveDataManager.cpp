/*
 * Makes, caches and saves the settings records, one JSON file each, in a device folder or one for
 * each player. `GetRecord` returns a cached record or has `Load` read it, then gives it its type
 * and path. A changed record comes back through `EnqueueChanged`, and a timer writes the queue one
 * record at a time to spread the work. `OnRelease` writes what is left.
 */
#include "core/settings/LocalSaveDataManager.h"

#include <fmt/format.h>

#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "core/timers/TimerManager.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

constexpr float k_SaveInterval = 1;
constexpr int32_t k_Endless = -1;

/// With a '/' in it, an id could also name a file of another player.
bool IsUsablePlayerId(std::string_view playerId) {
    // The length is given because the second character is a NUL, at which a plain literal would
    // end.
    return playerId != ".." && playerId.find_first_of(std::string_view("/\0", 2)) == playerId.npos;
}

// False means either that there was no file or that deleting it failed; the failure is logged.
bool TryDelete(const std::string& path) {
    if (!Files::Exists(path)) {
        return false;
    }
    try {
        Files::Delete(path);
        return true;
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception, "LocalSaveDataManager.Delete Error ");
        return false;
    }
}

} // namespace

void LocalSaveDataManager::SaveAll() {
    for (const Entry& entry : m_DataDic) {
        entry.record->Save();
    }
}

void LocalSaveDataManager::DeleteLocalDataFile(const std::string& name) {
    // The player's file is tried only when no device file was deleted. Records in memory stay, so
    // the next save of one writes its file again.
    if (const std::string devicePath = PathOf(name, true); !devicePath.empty() && !TryDelete(devicePath)) {
        TryDelete(PathOf(name, false));
    }
}

void LocalSaveDataManager::OnCreate() {
    m_LocalSavePath = FileUtils::GetCachePath("LocalSaveData");
    Files::CreateFolder(m_LocalSavePath);
}

void LocalSaveDataManager::OnRelease() {
    // The index and the copied pointer stay valid even if a record's `OnRelease` makes `m_DataDic`
    // grow.
    for (size_t i = 0; i < m_DataDic.size(); ++i) {
        const Record record = m_DataDic[i].record;
        record->Release();
    }
    // The queue may also hold records that a caller has kept from an earlier game stage.
    while (SaveNext()) {
    }
    m_SaveTimer.Dispose();
    m_DataDic.clear();
}

LocalSaveDataManager::Record LocalSaveDataManager::GetRecord(const std::string& name, bool isDevice,
                                                             RecordClass recordClass) {
    for (const Entry& entry : m_DataDic) {
        // An entry with no player id matches for everyone; one made for player "7" is passed over
        // while "8" is current, and found again when "7" returns.
        if (entry.name == name && (entry.playerId.empty() || entry.playerId == m_PlayerId)) {
            return entry.record;
        }
    }
    if (!Inited()) {
        throw InvalidOperationError("LocalSaveDataManager is not created.");
    }
    const std::string path = PathOf(name, isDevice);
    Record record = Load(path, recordClass);
    // Set only after `Load`, so that filling the members does not mark the record as changed.
    record->m_Type = &recordClass.type;
    record->Init(path, isDevice);
    m_DataDic.push_back({name, isDevice ? "" : m_PlayerId, record});
    return record;
}

LocalSaveDataManager::Record LocalSaveDataManager::Load(const std::string& path, RecordClass recordClass) {
    Record record = recordClass.make();
    if (!Files::Exists(path)) {
        return record;
    }
    try {
        if (const JsonDocument document(Files::ReadText(path), path); !document.root().isNull()) {
            recordClass.type.Read(dynamic_cast<void*>(record.get()), document.root(), {});
        }
        return record;
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception, "LocalSaveDataManager.DeserializeData ");
        // The first record may be half filled by then, so a new one with its defaults takes its
        // place.
        return recordClass.make();
    }
}

bool LocalSaveDataManager::CheckPlayerId() const {
    if (m_PlayerId.empty()) {
        LOG::ERROR("Player Id Not Inited!");
    }
    return !m_PlayerId.empty();
}

std::string LocalSaveDataManager::PathOf(const std::string& name, bool isDevice) const {
    if (!isDevice && m_PlayerId.empty()) {
        LOG::ERROR("User Id Not Inited!!!");
        return {};
    }
    const std::string folder = isDevice ? "Device" : "User_" + m_PlayerId;
    if (!Paths::StaysInside(name) || !(isDevice || IsUsablePlayerId(m_PlayerId))) {
        LOG::ERROR(fmt::format("LocalSaveDataManager: \"{}\" in \"{}\" would leave its folder", name, folder));
        return {};
    }
    // For the name "Map" and player "7" this is User_7/Map.json under the save folder, and
    // Device/Map.json for a device record.
    return Paths::Join(Paths::Join(m_LocalSavePath, folder), name + ".json");
}

void LocalSaveDataManager::EnqueueChanged(Record record) {
    // Between game stages there are no timers, and nobody would write it later.
    if (!Inited()) {
        record->Save();
        return;
    }
    m_SaveQueue.push_back(std::move(record));
    if (!m_SaveTimer.IsVaild()) {
        m_SaveTimer = TimerManager::Instance().AddTimer(k_SaveInterval, k_Endless, [this](TimerHandle) {
            // With five records queued, five ticks write one each and the sixth finds nothing and
            // ends the timer; the next change starts another.
            if (!SaveNext()) {
                m_SaveTimer.Dispose();
            }
        });
    }
}

bool LocalSaveDataManager::SaveNext() {
    if (m_SaveQueue.empty()) {
        return false;
    }
    const Record record = std::move(m_SaveQueue.front());
    m_SaveQueue.pop_front();
    // `SaveAll` may have written the record already; `Save` then finds it unchanged and does
    // nothing, yet the entry still uses up its turn.
    record->Save();
    return true;
}

} // namespace orrin
