#pragma once

#include <deque>
#include <map>

#include <tsl/ordered_map.h>

#include "startup/download/MyHttp.h"

namespace orrin {

/// Downloads and unpacks packs, one at a time. The queue moves only when its user calls `LateUpdate`. Main thread only.
class DownloadQueue {
public:
    enum class DownloadStatus { downloaded, downloading, stop };
    enum class DownloadCode { success, errorUrl, error };

    using Jobs = tsl::ordered_map<std::string, std::shared_ptr<MyHttp>>;

    DownloadStatus GetDownloadStatusByName(const std::string& name) const;

    /// Answers `error` also when the pack has been queued. `onDone` is never called: ask for the status. A zip of
    /// another length than `length`, or the server's when it is 0, or of another `sha256`, when one is given, is
    /// neither unpacked nor flagged.
    DownloadCode StartDownload(const std::string& name, const std::string& remotePath, int64_t length,
                               int64_t contentLength, const std::function<void()>& onDone = {},
                               const std::string& sha256 = {});
    bool IsInDownloadQueue(const std::string& name) const;
    DownloadCode StopDownload(const std::string& name);
    void StopAllDownloadDLC();

    void LateUpdate();
    /// Gives one slot back, and starts the next job that has something to do.
    void CheckNextDownload();

    float GetProgress(const std::string& name, int64_t length, const std::string& remotePath);
    /// Of what an earlier launch has left; remembered for good. Without a `length` it blocks to ask the server.
    float GetLocalProgress(const std::string& name, int64_t length, const std::string& remotePath);
    float GetUnzipProgress(const std::string& name) const;
    float GetCurFileLength(const std::string& name) const;
    static int64_t GetTempFileLengthByDLCName(const std::string& name);

    /// Every job made so far, by its pack's name.
    const Jobs& downloadList() const { return m_DownloadList; }

protected:
    ~DownloadQueue() = default;

private:
    static constexpr int32_t maxCount = 1;

    MyHttp* FindJob(const std::string& name) const;
    bool TakeSlot(MyHttp& job);

    int32_t curCount = 0;
    bool updateCheck = false;
    Jobs m_DownloadList;
    /// The names of the jobs that wait for a slot.
    std::deque<std::string> downloadingList;
    std::map<std::string, float> localFileProgress;
};

/// A queue of its user's own.
class OneDownload final : public DownloadQueue {
public:
    std::string urlStr() const;
};

} // namespace orrin
