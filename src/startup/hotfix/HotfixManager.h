#pragma once

#include "core/app/AppConst.h"
#include "core/app/SingletonObj.h"
#include "core/loop/CoroutineHandle.h"
#include "engine/assets/Operation.h"

namespace orrin {

/// Updates the catalogue and downloads the bundles that must be current: those labelled "update", and those of the
/// packs that the player has.
class HotfixManager : public SingletonObj<HotfixManager> {
public:
    /// Puts the newest catalogue in force and answers the bytes to download. When it cannot even be checked,
    /// `onCheckFailed` is called instead. It replaces a query that is under way.
    void GetDownloadSize(std::function<void(int64_t size)> callback, std::function<void()> onCheckFailed = {});
    /// The last answer came after a failed catalogue update, or is the 0 of a failed query.
    bool hasSizeQueryFailed() const { return m_HasSizeQueryFailed; }

    /// Replaces a download that is under way.
    void StartDownload(std::function<void(bool success)> callback);
    /// Fetches the bundles labelled "remote" in the background.
    static void StartDownloadRemote();

    /// 0 unless a download is under way.
    float GetDownloadProgress() const;
    int64_t GetDownloadedSize() const { return downloadedSize; }
    int64_t GetDownloadTotalSize() const { return totalSize; }

    static Task WaitTwoFrame(std::function<void()> action);

private:
    void OnCreate() override {}
    void OnRelease() override {}

    void OnCataloguesChecked();
    void OnCataloguesUpdated();
    void QuerySize();
    void OnSizeAnswered();
    Task Download(std::function<void(bool)> callback);

    OperationHandle<std::vector<std::string>> m_CheckHandle;
    WorkHandle m_UpdateHandle;
    OperationHandle<int64_t> m_SizeHandle;
    std::function<void(int64_t)> m_GetDownloadSizeCallback;
    std::function<void()> m_CheckFailedCallback;
    bool m_HasSizeQueryFailed = false;

    WorkHandle m_OpHandle;
    CoroutineHandle m_Coroutine;
    /// Only grows.
    std::vector<std::string> labelList{AppConst::hotFixLabel};
    int64_t downloadedSize = 0;
    int64_t totalSize = 0;
};

} // namespace orrin
