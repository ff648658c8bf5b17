/*
 * Fetches the zipped catalogue of the remote version and unpacks it into the download folder.
 * `OnEnter` either goes straight to launch or starts the job, `OnUpdate` polls it, and
 * `OnHttpDownloaded` moves on to the bundle check or offers a retry.
 */
#include "startup/hotfix/HotFixStatusCheckCatalog.h"

#include "core/logging/LOG.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Locations.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "startup/download/PathManagerRuntime.h"
#include "startup/versions/HotfixUtil.h"
#include "startup/versions/VersionMgr.h"

namespace orrin {

// Version "1.2.3" gives "catalog_1_2_3". Blanks are dropped, so a stray space in the version does
// not end up in the address.
std::string HotFixStatusCheckCatalog::CatalogueNameOf(std::string_view version) {
    std::string name = "catalog_" + Text::Replace(version, ".", "_");
    std::erase_if(name, [](char character) { return Text::k_Blanks.find(character) != std::string_view::npos; });
    return name;
}

void HotFixStatusCheckCatalog::Reset() {
    HotFixStatusBase::Reset();
    progress = 0;
    isDownloading = false;
}

void HotFixStatusCheckCatalog::OnEnter() {
    ShowTip("CheckCatalog");
    SendEvent("HotfixCore_CheckCatalog");
    LOG::INFO("hotfix_检查catalog下载");
    if (!HotfixUtil::NeedHotfixNow()) {
        ShowTip("Launch");
        SendEvent("HotfixCore_Catalog_NoNeedDownload");
        progress = 1;
        LOG::INFO("HOTFIX_无须更新！");
        ChangeTo(StatusType::GameLaunch);
        return;
    }
    LOG::INFO("HOTFIX_需要更新catalog!");
    if (const std::string version = HotfixUtil::GetRemoteHotfixVersion(); version.empty()) {
        LOG::INFO("HOTFIX_未获取到热更版本号！");
        // Without a version there is no name to ask for, so the game launches with the content it
        // has.
        ChangeTo(StatusType::GameLaunch);
    } else {
        Download(version);
    }
}

void HotFixStatusCheckCatalog::Download(const std::string& version) {
    const std::string name = CatalogueNameOf(version);
    const std::string zipName = name + ".zip";
    const std::string base = Locations::Evaluate(VersionMgr::GetRemoteLoadPathStr());
    const std::string address = Text::Replace(Paths::Join(base, zipName), "\\", "/");
    LOG::INFO("HOTFIX_正在下载catalog!" + address);
    ShowTip("DownloadCatalog");

    try {
        // The version comes from the server, and so does the name.
        Files::Delete(Paths::JoinInside(PathManagerRuntime::savePath(), zipName));
        http = std::make_shared<MyHttp>(name, address, PathManagerRuntime::savePath(), 0, true, 0);
    } catch (const FormatError& error) {
        LOG::ERROR(error.what());
        // A refused name ends like a failed transfer, with the retry dialog.
        OnHttpDownloaded(true);
        return;
    }
    http->SetHandler(std::make_shared<FileDownloadHandler>());
    // The zip may hold anything, and only these are read.
    const std::string catalogue = Catalogue::FileNameFor(VersionMgr::GetBaseVersion());
    http->SetEntriesToUnpack({catalogue, Catalogue::HashFileOf(catalogue)});
    isDownloading = http->TryStart(true);
}

void HotFixStatusCheckCatalog::OnUpdate() {
    if (!isDownloading) {
        return;
    }
    progress = http->progress();
    if (http->handler()->isDone) {
        // Cleared before the result is handled, so that the next update does not report the same
        // download again.
        isDownloading = false;
        OnHttpDownloaded(http->isError());
    }
}

void HotFixStatusCheckCatalog::OnHttpDownloaded(bool isError) {
    if (isError) {
        SendEvent("HotfixCore_Catalog_DownloadFaild");
        LOG::INFO("HOTFIX_catalog下载失败！");
        ShowTip("CatalogDownloadError");
        // A retry runs `OnEnter` again, so the version is read anew and the archive deleted.
        // `Offer` guards the callback with `WhileCurrent`, which keeps `this` alive while it runs.
        OfferRetry([this] { Refresh(); });
    } else {
        SendEvent("HotfixCore_Catalog_DownloadSuc");
        LOG::INFO("HOTFIX_catalog下载完成！");
        ChangeTo(StatusType::CheckHotfix);
    }
}

void HotFixStatusCheckCatalog::OnLeave() {
    // There is no job when the state went straight to launch.
    if (http) {
        http->Close();
    }
}

} // namespace orrin
