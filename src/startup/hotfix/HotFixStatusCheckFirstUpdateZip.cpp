/*
 * Follows the first-update pack through download and unpacking by polling DLCManager, with one
 * flag for each phase. Entry logs which of four cases holds and goes straight on to
 * CheckMaintenance. OnOperate starts the download and raises the first flag. From then on OnUpdate
 * hands each frame to FollowDownload, which swaps the first flag for the second, and the unpacking
 * branch leaves the state.
 */
#include "startup/hotfix/HotFixStatusCheckFirstUpdateZip.h"

#include "core/app/OrrinTime.h"
#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"
#include "startup/download/DLCManager.h"
#include "startup/screens/HotFixTexts.h"

namespace orrin {

// Tries the units from the largest down, so the first that fits wins: one and a half times KB
// gives "1.50KB", and exactly MB gives "1.00MB". Anything below KB, zero included, falls through
// to plain bytes.
std::string HotFixStatusCheckFirstUpdateZip::FormatSize(float size) {
    constexpr std::pair<float, std::string_view> units[] = {
        {HotFixFSM::GB, "GB"}, {HotFixFSM::MB, "MB"}, {HotFixFSM::KB, "KB"}};
    for (const auto& [bytes, unit] : units) {
        if (size >= bytes) {
            return Format("{0:F2}{1}", size / bytes, unit);
        }
    }
    return Format("{0}B", size);
}

void HotFixStatusCheckFirstUpdateZip::Reset() {
    HotFixStatusBase::Reset();
    progress = tempDownloadTime = tempLength = speed = 0;
    isZipDownloading = isUnziping = false;
}

void HotFixStatusCheckFirstUpdateZip::OnEnter() {
    const DLCManager& packs = DLCManager::Instance();
    if (!packs.IsExistFirstUpdateZip()) {
        LOG::INFO("HOTFIX_不存在首更包");
    } else if (!packs.NeedDownloadFirstUpdateZip()) {
        LOG::INFO("HOTFIX_首更包已下载");
    } else if (packs.GetFirstUpdateDLCLength() <= 0) {
        LOG::INFO("HOTFIX_直接解压");
        isZipDownloading = true;
    } else {
        LOG::INFO("HOTFIX_展示首更包下载提示面板");
    }
    progress = 1;
    LOG::INFO("HOTFIX_切换到检查维护状态");
    ChangeTo(StatusType::CheckMaintenance);
}

void HotFixStatusCheckFirstUpdateZip::OnOperate(int32_t) {
    DLCManager::Instance().DownloadFirstUpdate();
    isZipDownloading = true;
}

void HotFixStatusCheckFirstUpdateZip::OnUpdate() {
    if (isZipDownloading) {
        FollowDownload();
    } else if (isUnziping) {
        progress = DLCManager::Instance().GetFirstUpdateUnzipProgress();
        // The end of unpacking is told by the pack no longer being needed, not by the progress
        // reaching 1.
        if (!DLCManager::Instance().NeedDownloadFirstUpdateZip()) {
            tip = PreGameText("CheckNotice");
            ChangeTo(StatusType::CheckMaintenance);
        }
    }
}

void HotFixStatusCheckFirstUpdateZip::FollowDownload() {
    if (progress >= 1) {
        LOG::INFO("HOTFIX_下载完毕，开始解压");
        tip = PreGameText("Unziping");
        isZipDownloading = false;
        isUnziping = true;
        return;
    }
    tempDownloadTime += OrrinTime::deltaTime;
    if (tempDownloadTime >= 1) {
        const float curLength = DLCManager::Instance().GetFirstUpdateDownloadLength();
        // The exchange stores the new length and yields the old one: with 300 stored and 500 now,
        // the speed is 200 and 500 is kept for the next sample.
        speed = curLength - std::exchange(tempLength, curLength);
        tempDownloadTime = 0;
    }
    progress = DLCManager::Instance().GetFirstUpdateDownloadProgress();
}

} // namespace orrin
