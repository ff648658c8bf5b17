/*
 * Runs two chains of asynchronous work over the content catalogue. The size query goes from
 * checking the catalogues, through updating them if any changed, to asking the size for labelList,
 * each completion starting the next operation. The download is a coroutine that polls one
 * operation over the same list and copies its figures into fields for the screen to read.
 * GetDownloadSize therefore has to come first, because QuerySize is what adds the packs to the
 * list.
 */
#include "startup/hotfix/HotfixManager.h"

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "core/loop/CoroutineTool.h"
#include "engine/assets/Catalogues.h"
#include "engine/assets/Downloads.h"
#include "platform/SDKManager.h"
#include "startup/download/DLCManager.h"
#include "startup/screens/EnterGameLoadingProgerss.h"
#include "startup/screens/HotFixTexts.h"

namespace orrin {

// One of the two callbacks ends a query: onCheckFailed if the catalogue check fails, otherwise
// callback, even when a later operation fails.
void HotfixManager::GetDownloadSize(std::function<void(int64_t)> callback, std::function<void()> onCheckFailed) {
    SDKManager::Instance().SendCustomEvent("HotfixCore_GetDownloadSize");
    m_GetDownloadSizeCallback = std::move(callback);
    m_CheckFailedCallback = std::move(onCheckFailed);
    m_HasSizeQueryFailed = false;
    m_CheckHandle.Release();
    m_UpdateHandle.Release();
    m_SizeHandle.Release();

    Catalogues::Initialize().Release();
    m_CheckHandle = Catalogues::CheckForUpdates();
    m_CheckHandle.OnCompleted([this](const auto&) { OnCataloguesChecked(); });
}

void HotfixManager::OnCataloguesChecked() {
    const bool succeeded = m_CheckHandle.succeeded();
    // Copied out before the handle is released, because the update below still needs the list.
    const std::vector<std::string> changed = m_CheckHandle.result();
    m_CheckHandle.Release();
    LOG::INFO("检测catalog完成");
    if (!succeeded) {
        LOG::INFO("CheckForCatalogUpdates failed!");
        // The member is emptied before the call, so a callback that starts a new query, as a retry
        // does, can store its own callbacks without losing them afterwards.
        if (const auto callback = std::exchange(m_CheckFailedCallback, nullptr)) {
            callback();
        }
    } else if (changed.empty()) {
        LOG::INFO("没有catalog更新！");
        QuerySize();
    } else {
        LOG::INFO("有catalog更新！");
        m_UpdateHandle = Catalogues::Update(changed);
        m_UpdateHandle.OnCompleted([this](const auto&) { OnCataloguesUpdated(); });
    }
}

void HotfixManager::OnCataloguesUpdated() {
    if (!m_UpdateHandle.succeeded()) {
        LOG::WARN("The catalogue was not updated: " + m_UpdateHandle.error());
        // A failed update does not end the query. The size is still asked, and this flag keeps the
        // caller from recording the new version.
        m_HasSizeQueryFailed = true;
    }
    m_UpdateHandle.Release();
    SDKManager::Instance().SendCustomEvent("HotfixCore_UpdateCatalogsComplete");
    LOG::INFO("catalog更新完成！");
    QuerySize();
}

void HotfixManager::QuerySize() {
    SDKManager::Instance().SendCustomEvent("HotfixCore_CheckDownload");
    for (const std::string& pack :
         DLCManager::Instance().GetDLCNameDownloadedByType(ZIPEnterDefine::DLCType::fromAASGroup)) {
        // The list outlives the query, so packs added by an earlier one must not be added twice: a
        // list of the update label and pack A, queried again with A and B, gains only B.
        if (std::ranges::find(labelList, pack) == labelList.end()) {
            labelList.push_back(pack);
            LOG::INFO("DLC_添加label:" + pack);
        }
    }
    for (const std::string& label : labelList) {
        LOG::INFO("DLC_检查label:" + label);
    }
    m_SizeHandle = Downloads::GetSize(labelList);
    m_SizeHandle.OnCompleted([this](const auto&) { OnSizeAnswered(); });
}

void HotfixManager::OnSizeAnswered() {
    if (!m_SizeHandle.succeeded()) {
        LOG::WARN("The size of the update is not known: " + m_SizeHandle.error());
        // The callback still runs after this, so a caller has to read the flag to tell a failed
        // query from an update with nothing to fetch.
        m_HasSizeQueryFailed = true;
    }
    const int64_t size = m_SizeHandle.result();
    m_SizeHandle.Release();
    SDKManager::Instance().SendCustomEvent("HotfixCore_GetDownloadSizeComplete");
    LOG::INFO(fmt::format("更新大小{}", size));
    if (const auto callback = std::exchange(m_GetDownloadSizeCallback, nullptr)) {
        callback(size);
    }
}

void HotfixManager::StartDownload(std::function<void(bool)> callback) {
    EnterGameLoadingProgerss::Instance().SetTip(PreGameText("Downloading"));
    SDKManager::Instance().SendCustomEvent("HotfixCore_StartDownload");
    // The coroutine is stopped before its handle is released, since its loop reads that handle
    // each frame.
    m_Coroutine.Stop();
    m_OpHandle.Release();
    downloadedSize = totalSize = 0;
    m_Coroutine =
        CoroutineTool::Instance().StartCoroutine(CoroutineID::AddressableDownload, Download(std::move(callback)));
}

// The callback is taken by value, so the coroutine owns it across its suspensions. It runs two
// frames or more after the start, never inside StartDownload.
Task HotfixManager::Download(std::function<void(bool)> callback) {
    co_await NextFrame{};
    m_OpHandle = Downloads::Start(labelList);
    LOG::INFO("开始下载");
    while (!m_OpHandle.isDone()) {
        const DownloadStatus status = m_OpHandle.downloadStatus();
        downloadedSize = status.downloadedBytes;
        totalSize = status.totalBytes;
        co_await NextFrame{};
    }
    // Read before the release, because the callback runs a frame later, when the handle is already
    // gone.
    const bool success = m_OpHandle.succeeded();
    m_OpHandle.Release();
    SDKManager::Instance().SendCustomEvent("HotfixCore_DownloadFinish");
    LOG::INFO("下载结束!");
    co_await NextFrame{};
    if (callback) {
        callback(success);
    }
}

void HotfixManager::StartDownloadRemote() {
    LOG::INFO("开始下载远端资源！");
    try {
        // No handle is kept, so only an exception thrown while starting is logged here.
        Downloads::StartAndRelease({"remote"});
    } catch (const std::exception& exception) {
        LOG::ERROR(fmt::format("下载远端资源错误！{}", exception.what()));
    }
}

float HotfixManager::GetDownloadProgress() const {
    return m_OpHandle.isValid() && m_OpHandle.isDone() ? 1 : m_OpHandle.downloadStatus().percent;
}

Task HotfixManager::WaitTwoFrame(std::function<void()> action) {
    co_await NextFrame{};
    co_await NextFrame{};
    if (action) {
        action();
    }
}

} // namespace orrin
