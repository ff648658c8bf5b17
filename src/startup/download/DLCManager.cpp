/*
 * Decides which content packs to download, and leaves the transfer and unpacking to the shared
 * queue. `InitDLCConfig` comes first: it requests the pack list, which arrives later through a
 * callback, and reads two local files at once. Two collections carry the state: `m_DicDLC` has the
 * known packs by name, and `m_DicDownloadingDLC` the names whose download was started, which is
 * saved so that a later run can continue them. Most queries check the name against the known packs
 * and then ask the queue.
 */
#include "startup/download/DLCManager.h"

#include <fmt/format.h>

#include "core/io/PrefsUtil.h"
#include "core/logging/LOG.h"
#include "engine/assets/Locations.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/JsonMapper.h"
#include "startup/download/HotfixDownloadManager.h"
#include "startup/download/PathManagerRuntime.h"

namespace orrin {
namespace {

constexpr std::string_view k_EngineVersionKey = "ORRIN_VERSION";
constexpr std::string_view k_NoFirstUpdate = "DLC_no first update zip!";
constexpr std::string_view k_NoFirstUpdateToDownload = "DLC_no first update zip to download!";

DownloadQueue& Queue() {
    return HotfixDownloadManager::Instance();
}

void DropDownloadsOfAnotherEngine() {
    // The version is stored last, so a run that ends between the deletions repeats them at the
    // next start.
    if (PrefsUtil::GetPrefsString(k_EngineVersionKey) != Application::engineVersion()) {
        Files::Delete(PathManagerRuntime::savePath());
        Files::Delete(PathManagerRuntime::downloadPath());
        PrefsUtil::SetPrefsString(k_EngineVersionKey, Application::engineVersion());
    }
}

} // namespace

void DLCManager::InitDLCConfig() {
    DropDownloadsOfAnotherEngine();
    isAllStarted = false;
    LOG::INFO("DLC_Init DLCListConfig!");
    m_DicDLC.clear();
    m_ListRequest = WebRequest::Get(PathManagerRuntime::DLCConfigPath());
    // The callback uses this manager, which must therefore outlive the request. Until it has run
    // the list is empty, and the queries below answer as for unknown packs.
    m_ListRequest->SetOnCompleted([this](const WebRequest& request) { OnListArrived(request); });
    LoadFirstUpdateConfig();
    LoadDownloadingConfig();
}

void DLCManager::OnListArrived(const WebRequest& request) {
    const std::string path = PathManagerRuntime::DLCConfigPath();
    if (!request.succeeded()) {
        LOG::ERROR(fmt::format("DLC_Could not load '{}' : {}.", path, request.error()));
        return;
    }
    // Text that cannot be parsed gives an empty list, the same as a list without packs.
    const DLCData data = FromJson<DLCData>(request.text(), path).value_or(DLCData());
    m_remoteLoadPath = Locations::Evaluate(data.RemoteDLCLoadPath);
    for (const DLCEntry& entry : data.allDLC) {
        // `emplace` keeps the first entry of a name: of two called "a" with lengths 10 and 20, the
        // one with 10 stays.
        m_DicDLC.emplace(entry.name, entry);
    }
}

void DLCManager::LoadFirstUpdateConfig() {
    const std::string path = PathManagerRuntime::DLCForFirstUpdateConfigPath();
    // The file is optional, so its absence is no error.
    firstUpdateData = FromJson<DLCForFirstUpdateData>(Files::Exists(path) ? Files::ReadText(path) : "", path);
    if (!firstUpdateData) {
        LOG::INFO("DLC_NO DLCForFirstUpdateConfig!");
    }
}

void DLCManager::LoadDownloadingConfig() {
    const std::string path = PathManagerRuntime::DLCDownloadingConfigPath();
    try {
        if (const auto data = FromJson<DLCDownloadingData>(FileUtils::ReadTextLocal(path).value_or(""), path)) {
            // This replaces names left from an earlier initialisation. If no list can be read, the
            // old set, or its absence, remains.
            m_DicDownloadingDLC.emplace();
            for (const DLCDownloadingEntry& entry : data->allDLC) {
                MarkStarted(entry.name);
            }
        }
    } catch (const Error& error) {
        LOG::INFO(fmt::format("未加载DLCDownloadingConfig.json\n{}", error.what()));
    }
}

void DLCManager::SaveDownloadingConfig() const {
    // No set means that nothing was ever started or read, and then no file is written. An empty
    // set does get written.
    if (!m_DicDownloadingDLC) {
        return;
    }
    DLCDownloadingData data;
    for (const std::string& name : *m_DicDownloadingDLC) {
        data.allDLC.push_back({name});
    }
    Files::WriteText(PathManagerRuntime::DLCDownloadingConfigPath(), ToJson(data));
}

std::string DLCManager::GetRemoteDLCPathByName(const std::string& name) const {
    return Paths::Join(m_remoteLoadPath, name + ".zip");
}

bool DLCManager::IsDownloadByDLCName(const std::string& name) const {
    if (!ExistDLC(name)) {
        LOG::INFO("DLC_Not Exist Target DLC! name：" + name);
        // An unknown pack counts as downloaded, so that nobody waits for something that cannot be
        // fetched. The totals below build on this.
        return true;
    }
    return GetStatusByDLCName(name) == DownloadStatus::downloaded;
}

DLCManager::DownloadStatus DLCManager::GetStatusByDLCName(const std::string& name) const {
    return Queue().GetDownloadStatusByName(name);
}

float DLCManager::GetDownloadLengthByDLCName(const std::string& name) const {
    return ExistDLC(name) ? Queue().GetCurFileLength(name) : 0;
}

float DLCManager::GetDownloadProgressByDLCName(const std::string& name) const {
    // The check must come before `at`, which throws for a missing name. The address goes along
    // because a length of 0 has to be asked from the server.
    return ExistDLC(name) ? Queue().GetProgress(name, m_DicDLC.at(name).length, GetRemoteDLCPathByName(name)) : 0;
}

float DLCManager::GetUnzipProgressByDLCName(const std::string& name) const {
    return ExistDLC(name) ? Queue().GetUnzipProgress(name) : 0;
}

// The mean over the started packs, each with the same weight whatever its size: with 1 and 0.5 the
// result is 0.75, even if a third pack has not been started. A started name that is not in the
// list adds 0 but still counts in the divisor.
float DLCManager::GetAllDownloadProgress() const {
    if (m_DicDLC.empty()) {
        return 1;
    }
    if (!m_DicDownloadingDLC || m_DicDownloadingDLC->empty()) {
        return 0;
    }
    float sum = 0;
    for (const std::string& name : *m_DicDownloadingDLC) {
        sum += GetDownloadProgressByDLCName(name);
    }
    return sum / static_cast<float>(m_DicDownloadingDLC->size());
}

bool DLCManager::MarkStarted(const std::string& name) {
    // Creates the set on first use. The result is true only for a new name, which tells the caller
    // whether the file needs saving.
    return (m_DicDownloadingDLC ? *m_DicDownloadingDLC : m_DicDownloadingDLC.emplace()).insert(name).second;
}

DLCManager::DownloadCode DLCManager::Start(const DLCEntry& entry, const std::function<void()>& onDone) const {
    return Queue().StartDownload(entry.name, GetRemoteDLCPathByName(entry.name), entry.length, entry.contentLength,
                                 onDone, entry.sha256);
}

DLCManager::DownloadCode DLCManager::DownloadByDLCName(const std::string& name, const std::function<void()>& onDone) {
    if (!ExistDLC(name)) {
        return DownloadCode::error;
    }
    // The name is saved before the download starts, so a run that is cut off still finds the pack
    // among the started ones next time.
    if (MarkStarted(name)) {
        SaveDownloadingConfig();
    }
    return Start(m_DicDLC.at(name), onDone);
}

DLCManager::DownloadCode DLCManager::StopDownloadByDLCName(const std::string& name) {
    return Queue().StopDownload(name);
}

void DLCManager::DownloadAllDLC() {
    // Matters when the list is empty: the loop then creates no set, and `SaveDownloadingConfig`
    // would write nothing.
    if (!m_DicDownloadingDLC) {
        m_DicDownloadingDLC.emplace();
    }
    for (const auto& [name, entry] : m_DicDLC) {
        MarkStarted(name);
    }
    DownloadAllStartedDLC();
}

void DLCManager::DownloadAllStartedDLC() {
    isAllStarted = true;
    // The names are a copy, so the loop is unaffected if the set changes while downloads are being
    // started. Names without a list entry are skipped but stay in the set.
    for (const std::string& name : GetAllDLCStartDownloadNames()) {
        if (ExistDLC(name)) {
            Start(m_DicDLC.at(name));
        }
    }
    SaveDownloadingConfig();
}

// The started names are kept, so `DownloadAllStartedDLC` can take the same packs up again.
void DLCManager::StopDownloadAllStartedDLC() {
    isAllStarted = false;
    if (m_DicDownloadingDLC) {
        Queue().StopAllDownloadDLC();
    }
}

// True when nothing has been started, as there is then no name to fail the test.
bool DLCManager::IsAllDownloadedStarted() const {
    return std::ranges::all_of(GetAllDLCStartDownloadNames(),
                               [this](const std::string& name) { return IsDownloadByDLCName(name); });
}

bool DLCManager::IsAllDownloaded() const {
    for (const auto& [name, entry] : m_DicDLC) {
        if (!IsDownloadByDLCName(name)) {
            LOG::INFO("IsDownloadByDLCName:" + name);
            return false;
        }
    }
    return true;
}

bool DLCManager::IsAllDLCAddedDownloadList() const {
    // Without a set the answer is false, even for an empty list. Otherwise the sizes are compared:
    // 3 started names satisfy a list of 3.
    return m_DicDownloadingDLC && m_DicDownloadingDLC->size() >= m_DicDLC.size();
}

DLCManager::Names DLCManager::GetAllDLCNames() const {
    Names names;
    for (const auto& [name, entry] : m_DicDLC) {
        names.push_back(name);
    }
    return names;
}

DLCManager::Names DLCManager::GetAllDLCNameDownloaded() const {
    Names names = GetAllDLCNames();
    std::erase_if(names, [this](const std::string& name) { return !IsDownloadByDLCName(name); });
    return names;
}

DLCManager::Names DLCManager::GetDLCNameDownloadedByType(ZIPEnterDefine::DLCType dlcType) const {
    Names names = GetAllDLCNameDownloaded();
    // The names come from `m_DicDLC` itself, so `at` always finds them.
    std::erase_if(names, [&](const std::string& name) { return m_DicDLC.at(name).dlcType != dlcType; });
    return names;
}

DLCManager::Names DLCManager::GetAllDLCStartDownloadNames() const {
    return m_DicDownloadingDLC ? Names(m_DicDownloadingDLC->begin(), m_DicDownloadingDLC->end()) : Names();
}

const DownloadQueue::Jobs& DLCManager::GetAllHttp() const {
    return Queue().downloadList();
}

bool DLCManager::NeedDownloadFirstUpdateZip() const {
    // Depends on the list having arrived: before that the pack is unknown, counts as downloaded,
    // and the answer is false.
    return firstUpdateData && !IsDownloadByDLCName(firstUpdateData->name);
}

int64_t DLCManager::GetFirstUpdateDLCLength() const {
    // The bytes still to fetch: a size of 100 with 30 already in the temporary file gives 70.
    return firstUpdateData ? firstUpdateData->size - DownloadQueue::GetTempFileLengthByDLCName(firstUpdateData->name)
                           : 0;
}

// The caller passes the message, so the log tells a progress query from a download attempt.
// Callers then return 0 or do nothing.
bool DLCManager::HasFirstUpdate(std::string_view complaint) const {
    if (!firstUpdateData) {
        LOG::ERROR(complaint);
    }
    return firstUpdateData.has_value();
}

float DLCManager::GetFirstUpdateDownloadProgress() const {
    return HasFirstUpdate(k_NoFirstUpdate) ? GetDownloadProgressByDLCName(firstUpdateData->name) : 0;
}

float DLCManager::GetFirstUpdateUnzipProgress() const {
    return HasFirstUpdate(k_NoFirstUpdate) ? GetUnzipProgressByDLCName(firstUpdateData->name) : 0;
}

float DLCManager::GetFirstUpdateDownloadLength() const {
    return HasFirstUpdate(k_NoFirstUpdateToDownload) ? GetDownloadLengthByDLCName(firstUpdateData->name) : 0;
}

void DLCManager::DownloadFirstUpdate() {
    if (HasFirstUpdate(k_NoFirstUpdateToDownload)) {
        // Goes the same way as any other pack, so it is also recorded among the started ones.
        DownloadByDLCName(firstUpdateData->name);
    }
}

} // namespace orrin
