/*
 * Takes the player from the size query to an installed patch. OnEnter asks HotfixManager for the
 * size, and OnSizeKnown either finishes at once or offers the download. While that runs, OnUpdate
 * copies the manager's figures to the loading screen, and OnPatchDownloaded finishes or offers a
 * retry. Both successful paths end in Finish, which moves on to GameLaunch.
 */
#include "startup/hotfix/HotFixStatusCheckHotFix.h"

#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"
#include "startup/hotfix/HotfixManager.h"
#include "startup/screens/EnterGameLoadingProgerss.h"
#include "startup/screens/HotFixTexts.h"
#include "startup/versions/HotfixUtil.h"

namespace orrin {

// The comparisons are strict, so a size of exactly KB is shown as 1 with "KB", not as bytes. The
// format is the caller's, and decides the wording and the decimals.
std::string HotFixStatusCheckHotFix::FormatSize(std::string_view format, float size) {
    if (size < HotFixFSM::KB) {
        return Format(format, size, "B");
    }
    return size < HotFixFSM::MB ? Format(format, size / HotFixFSM::KB, "KB")
                                : Format(format, size / HotFixFSM::MB, "M");
}

void HotFixStatusCheckHotFix::Reset() {
    HotFixStatusBase::Reset();
    isDownloading = false;
    totalSize = 0;
}

void HotFixStatusCheckHotFix::OnEnter() {
    ShowTip("CheckHotfix");
    SendEvent("Hotfix_CheckHotFix");
    LOG::INFO("hotfix_检查热更内容");
    HotfixManager::Instance().GetDownloadSize(WhileCurrent([this](int64_t size) { OnSizeKnown(size); }),
                                              WhileCurrent([this] { OfferRetry([this] { Refresh(); }); }));
}

void HotFixStatusCheckHotFix::OnSizeKnown(int64_t size) {
    // A failed size query also arrives here as 0, so the launch goes on with the content at hand;
    // Finish tells the two cases apart.
    if (size <= 0) {
        LOG::INFO("hotfix无热更新");
        Finish();
    } else {
        Offer(FormatSize(PreGameText("NeedHotFix"), static_cast<float>(size)), "Update", [this] { Download(); });
    }
}

void HotFixStatusCheckHotFix::Download() {
    isDownloading = true;
    // A retry comes through here too, and zero makes OnUpdate ask for the total again.
    totalSize = 0;
    HotfixManager::Instance().StartDownload(WhileCurrent([this](bool success) { OnPatchDownloaded(success); }));
}

void HotFixStatusCheckHotFix::OnUpdate() {
    if (!isDownloading) {
        return;
    }
    const HotfixManager& manager = HotfixManager::Instance();
    // The manager's total is 0 until its coroutine has polled the operation, so this asks each
    // frame until there is a real figure, then keeps it.
    if (totalSize <= 0) {
        totalSize = manager.GetDownloadTotalSize();
    }
    const auto inWords = [](int64_t size) { return FormatSize("{0:N1}{1}", static_cast<float>(size)); };
    LoadingScreen& screen = EnterGameLoadingProgerss::Instance();
    screen.SetTip(Format("{0}/{1}", inWords(manager.GetDownloadedSize()), inWords(totalSize)));
    screen.SetProgress(manager.GetDownloadProgress());
}

void HotFixStatusCheckHotFix::OnPatchDownloaded(bool success) {
    // Lowered before either outcome, so that OnUpdate stops overwriting the tip and progress that
    // are set from here on.
    isDownloading = false;
    if (!success) {
        OfferRetry([this] { Download(); });
        return;
    }
    EnterGameLoadingProgerss::Instance().SetTip("");
    EnterGameLoadingProgerss::Instance().SetProgress(1);
    Finish();
}

void HotFixStatusCheckHotFix::Finish() {
    // Otherwise the version has not been installed, and the next launch must try again.
    if (!HotfixManager::Instance().hasSizeQueryFailed()) {
        // The version is only held here. The launch step writes it to disk after the module has
        // been accepted, so content whose module is refused does not count as installed.
        HotfixUtil::HoldLocalVersionFile();
    }
    EnterGameLoadingProgerss::Instance().LoadVersion();
    ChangeTo(StatusType::GameLaunch);
}

} // namespace orrin
