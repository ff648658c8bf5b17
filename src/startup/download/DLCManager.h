#pragma once

#include <optional>

#include <tsl/ordered_set.h>

#include "core/app/SingletonObj.h"
#include "engine/io/WebRequest.h"
#include "startup/download/DLCData.h"
#include "startup/download/DownloadQueue.h"

namespace orrin {

/// The downloadable packs: which there are, which were started (also in earlier launches), and how far each has come.
/// The hot-fix stage creates it, and the list arrives a frame or so later.
///
///     DLCManager::Instance().DownloadByDLCName("Desert");
///     HotfixDownloadManager::Instance().LateUpdate(); // every frame
class DLCManager : public SingletonObj<DLCManager> {
public:
    using DownloadCode = DownloadQueue::DownloadCode;
    using DownloadStatus = DownloadQueue::DownloadStatus;
    using Names = std::vector<std::string>;

    /// Deletes all downloads when the engine's version has changed, and reads the lists.
    void InitDLCConfig();
    void SaveDownloadingConfig() const;

    bool ExistDLC(const std::string& name) const { return m_DicDLC.contains(name); }
    std::string GetRemoteDLCPathByName(const std::string& name) const;
    /// True also for a pack that is not listed.
    bool IsDownloadByDLCName(const std::string& name) const;
    DownloadStatus GetStatusByDLCName(const std::string& name) const;
    float GetDownloadLengthByDLCName(const std::string& name) const;
    float GetDownloadProgressByDLCName(const std::string& name) const;
    float GetUnzipProgressByDLCName(const std::string& name) const;
    /// The mean over the started packs.
    float GetAllDownloadProgress() const;

    /// See `DownloadQueue::StartDownload`.
    DownloadCode DownloadByDLCName(const std::string& name, const std::function<void()>& onDone = {});
    DownloadCode StopDownloadByDLCName(const std::string& name);
    void DownloadAllDLC();
    void DownloadAllStartedDLC();
    void StopDownloadAllStartedDLC();

    bool IsAllDownloadedStarted() const;
    bool IsAllDownloaded() const;
    bool IsAllDLCAddedDownloadList() const;
    Names GetAllDLCNames() const;
    Names GetAllDLCNameDownloaded() const;
    Names GetDLCNameDownloadedByType(ZIPEnterDefine::DLCType dlcType) const;
    Names GetAllDLCStartDownloadNames() const;
    const DownloadQueue::Jobs& GetAllHttp() const;

    bool IsExistFirstUpdateZip() const { return firstUpdateData.has_value(); }
    bool NeedDownloadFirstUpdateZip() const;
    /// The bytes that are still to be fetched.
    int64_t GetFirstUpdateDLCLength() const;
    /// These four log an error when there is no first-update pack.
    float GetFirstUpdateDownloadProgress() const;
    float GetFirstUpdateUnzipProgress() const;
    float GetFirstUpdateDownloadLength() const;
    void DownloadFirstUpdate();

    /// Does nothing: it is the `HotfixDownloadManager` that needs the call.
    void LateUpdate() {}

    bool isAllStarted = false;
    std::optional<DLCForFirstUpdateData> firstUpdateData;

private:
    void OnCreate() override { InitDLCConfig(); }
    void OnRelease() override {}

    void OnListArrived(const WebRequest& request);
    void LoadFirstUpdateConfig();
    void LoadDownloadingConfig();
    /// Answers whether it was not started before.
    bool MarkStarted(const std::string& name);
    DownloadCode Start(const DLCEntry& entry, const std::function<void()>& onDone = {}) const;
    bool HasFirstUpdate(std::string_view complaint) const;

    tsl::ordered_map<std::string, DLCEntry> m_DicDLC;
    std::optional<tsl::ordered_set<std::string>> m_DicDownloadingDLC;
    std::string m_remoteLoadPath;
    std::unique_ptr<WebRequest> m_ListRequest;
};

} // namespace orrin
