#include "startup/download/DownloadQueue.h"

#include "core/app/AppConst.h"
#include "core/logging/LOG.h"
#include "engine/base/files/Files.h"
#include "engine/io/Http.h"
#include "startup/download/PathManagerRuntime.h"

namespace orrin {
namespace {

/// A name that would put the flag file elsewhere is never downloaded.
bool IsDownloaded(const std::string& name) {
    const std::string flagFile = PathManagerRuntime::GetDLCFlagFileName(name);
    return Paths::StaysInside(flagFile) && Files::Exists(Paths::Join(PathManagerRuntime::downloadPath(), flagFile));
}

int64_t TempFileLength(std::string_view fileName) {
    const std::string path = Paths::Join(PathManagerRuntime::savePath(), fileName);
    return Files::Exists(path) ? Files::Size(path) : 0;
}

} // namespace

MyHttp* DownloadQueue::FindJob(const std::string& name) const {
    const auto job = m_DownloadList.find(name);
    return job == m_DownloadList.end() ? nullptr : job->second.get();
}

DownloadQueue::DownloadStatus DownloadQueue::GetDownloadStatusByName(const std::string& name) const {
    if (IsDownloaded(name)) {
        return DownloadStatus::downloaded;
    }
    const MyHttp* job = FindJob(name);
    const bool isRunning = job && job->running() && Files::FolderExists(PathManagerRuntime::savePath());
    return isRunning ? DownloadStatus::downloading : DownloadStatus::stop;
}

DownloadQueue::DownloadCode DownloadQueue::StartDownload(const std::string& name, const std::string& remotePath,
                                                         int64_t length, int64_t contentLength,
                                                         const std::function<void()>&, const std::string& sha256) {
    LOG::INFO("DLC_StartDownload");
    if (name.empty() || remotePath.empty()) {
        return DownloadCode::error;
    }
    if (IsDownloaded(name)) {
        LOG::ERROR("DLC_target file is downloaded! " + remotePath);
        return DownloadCode::error;
    }
    LOG::INFO("DLC_StartDownloadDLC!:" + name);
    if (!FindJob(name)) {
        try {
            auto job =
                std::make_shared<MyHttp>(name, remotePath, PathManagerRuntime::savePath(), length, true, contentLength);
            job->SetHandler(std::make_shared<FileDownloadHandler>());
            job->SetExpectedSha256(sha256);
            m_DownloadList.emplace(name, std::move(job));
        } catch (const FormatError& error) {
            LOG::EXCEPTION(error);
            return DownloadCode::error;
        }
    }
    MyHttp& job = *FindJob(name);
    updateCheck = true;
    if (curCount < maxCount) {
        // A job that is done, and still unpacking, has nothing to start and has not failed.
        return TakeSlot(job) || job.isDone() ? DownloadCode::success : DownloadCode::error;
    }
    if (!IsInDownloadQueue(name)) {
        downloadingList.push_back(name);
    }
    return DownloadCode::error;
}

bool DownloadQueue::TakeSlot(MyHttp& job) {
    try {
        const bool hasStarted = job.TryStart(true);
        curCount += hasStarted ? 1 : 0;
        return hasStarted;
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception);
        return false;
    }
}

bool DownloadQueue::IsInDownloadQueue(const std::string& name) const {
    return std::ranges::find(downloadingList, name) != downloadingList.end();
}

DownloadQueue::DownloadCode DownloadQueue::StopDownload(const std::string& name) {
    if (name.empty()) {
        return DownloadCode::errorUrl;
    }
    MyHttp* job = FindJob(name);
    if (!job) {
        return DownloadCode::error;
    }
    job->Close();
    std::erase(downloadingList, name);
    return DownloadCode::success;
}

void DownloadQueue::StopAllDownloadDLC() {
    for (const auto& [name, job] : m_DownloadList) {
        job->Close();
    }
    downloadingList.clear();
    curCount = 0;
}

void DownloadQueue::LateUpdate() {
    if (!updateCheck) {
        return;
    }
    for (const auto& [name, job] : m_DownloadList) {
        if (HttpDownloadHandler& handler = Deref(job->handler()); handler.waiting) {
            handler.RessetWaiting();
            CheckNextDownload();
        }
    }
}

void DownloadQueue::CheckNextDownload() {
    LOG::INFO("DLC_检查待下载队列");
    curCount = std::max(curCount - 1, 0);
    while (!downloadingList.empty()) {
        MyHttp& job = *m_DownloadList.at(downloadingList.front());
        downloadingList.pop_front();
        if (TakeSlot(job)) {
            return;
        }
    }
    updateCheck = false;
    LOG::INFO("DLC_(下载列表）全部下载完成！");
}

float DownloadQueue::GetProgress(const std::string& name, int64_t length, const std::string& remotePath) {
    if (name.empty()) {
        return 0;
    }
    if (IsDownloaded(name)) {
        return 1;
    }
    const MyHttp* job = FindJob(name);
    return job ? job->progress() : GetLocalProgress(name, length, remotePath);
}

float DownloadQueue::GetLocalProgress(const std::string& name, int64_t length, const std::string& remotePath) {
    if (const auto known = localFileProgress.find(name); known != localFileProgress.end()) {
        return known->second;
    }
    if (remotePath.empty()) {
        return 0;
    }
    const int64_t saved = TempFileLength(Paths::FileName(remotePath));
    if (saved > 0 && length <= 0) {
        length = Http::ContentLength(remotePath).value_or(0);
    }
    return localFileProgress[name] = ShareOf(saved, length);
}

float DownloadQueue::GetUnzipProgress(const std::string& name) const {
    if (!name.empty() && IsDownloaded(name)) {
        return 1;
    }
    const MyHttp* job = FindJob(name);
    return job ? job->GetUnzipProgress() : 0;
}

float DownloadQueue::GetCurFileLength(const std::string& name) const {
    const MyHttp* job = FindJob(name);
    return job ? static_cast<float>(job->fileLength()) : 0;
}

int64_t DownloadQueue::GetTempFileLengthByDLCName(const std::string& name) {
    return TempFileLength(name + ".zip");
}

std::string OneDownload::urlStr() const {
    return AppConst::HotFixRemoteUrl();
}

} // namespace orrin
