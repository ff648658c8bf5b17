/*
 * Answers the game's questions about maintenance, closure, notices and versions from the records
 * that `SDK_Config` holds. `platform()` and `texts()` pick the current record or an empty default,
 * so the getters also work before the first download. The getters with out-parameters fill them
 * whether or not the state is on, and their return value tells which it is.
 */
#include "core/events/EventManager.h"
#include "core/logging/LOG.h"
#include "engine/base/time/WallClock.h"
#include "platform/SDKUtil.h"
#include "platform/SDKWrapper.h"
#include "platform/notice/SDK_Config.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {
namespace {

constexpr int32_t k_On = 1;

// The accessors return references, so the fallback has to outlive the call. Its flags are 0, which
// leaves maintenance, closure and notices off.
const Platform& NoPlatform() {
    static const Immortal<Platform> none;
    return *none;
}

std::string VersionOrZero(const std::string& version) {
    return version.empty() ? "0.0.0" : version;
}

// Both ends belong to the window. From 1000 to 1600, a clock at 1200 gives 400, while 900, 1600
// and 1700 give 0. The range test guards the unsigned subtraction, which would wrap around once
// `now` had passed `timeEnd`.
int64_t SecondsOfMaintenanceLeft(const Platform& platform) {
    const auto now = static_cast<uint64_t>(WallClock::UnixSeconds());
    return platform.timeStart <= now && now <= platform.timeEnd ? static_cast<int64_t>(platform.timeEnd - now) : 0;
}

} // namespace

// The reference points into the configuration, and the next accepted download overwrites that
// record.
const Platform& SDKWrapper::platform() const {
    return m_Config && m_Config->CurPlatform ? *m_Config->CurPlatform : NoPlatform();
}

const Notice& SDKWrapper::texts() const {
    return m_Config && m_Config->NoticeMessage ? *m_Config->NoticeMessage : NoPlatform().lanEN;
}

const ServerInfo& SDKWrapper::servers() const {
    return SDKUtil::IsUnderReviewVersion() ? platform().reviewServerInfo : platform().serverInfo;
}

void SDKWrapper::DownloadConfig() {
    if (m_Config) {
        m_Config->DownloadConfig();
    } else {
        PlatformServices::ReportNotPrepared("configuration");
    }
}

void SDKWrapper::OnCustomConfigCall() {
    LOG::INFO("OnCustomConfigCall");
    // The manager hears of the configuration before the listeners of the event do.
    SDKManager::Instance().OnSDKConfigReady();
    EventManager::Instance().Dispatch(StaticEventID::SDK_PrimaryConfigLoadSuccess);
}

// The flag alone decides the result. With `isMaintenance` at 1 outside the window, this returns
// true and `timeLeft` is 0. The white list is handed over for the caller to check.
bool SDKWrapper::GetGameMaintenance(std::string& title, std::string& message, std::string& bundleUrl, int64_t& timeLeft,
                                    Texts& whiteUids) const {
    title = texts().maintenanceTitle;
    message = texts().maintenanceContent;
    bundleUrl.clear();
    timeLeft = SecondsOfMaintenanceLeft(platform());
    whiteUids = platform().whiteUids;
    return platform().isMaintenance == k_On;
}

bool SDKWrapper::GetServerCloseedInfo(std::string& title, std::string& message, Texts& whiteUids) const {
    title = texts().closeServerTitle;
    message = texts().closeServerContent;
    whiteUids = platform().whiteUids;
    return platform().isServerClosed == k_On;
}

bool SDKWrapper::GetNoticeInfoes(std::optional<Texts>& pageName, std::optional<Texts>& title,
                                 std::optional<Texts>& message) const {
    // Unset lists mean that there is no notice yet. A notice that is switched off also returns
    // false, but with its lists filled.
    if (!m_Config || !m_Config->NoticeMessage) {
        pageName = title = message = std::nullopt;
        return false;
    }
    pageName = texts().noticePageName;
    title = texts().noticeTitle;
    message = texts().noticeContent;
    return platform().showNotice == k_On;
}

std::string SDKWrapper::GetForceUpdateVersion() const {
    return VersionOrZero(platform().version);
}

std::string SDKWrapper::GetHotfixVersion() const {
    return VersionOrZero(platform().hotUpdateVersion);
}

} // namespace orrin
