/*
 * Fetches the channel's "notice.json" and keeps the whole document, this platform's record and the
 * texts in the current language. `DownloadConfig` starts a coroutine that passes its finished
 * request to `Read`. From there `Accept` stores the records and calls the finish callback, or
 * `OfferRetry` shows a dialog whose button calls `DownloadConfig` again.
 */
#include "platform/notice/SDK_Config.h"

#include <fmt/format.h>

#include "core/app/AppSettings.h"
#include "core/logging/LOG.h"
#include "core/loop/CoroutineTool.h"
#include "core/settings/LanguageController.h"
#include "engine/io/InputLimits.h"
#include "engine/io/WebRequest.h"
#include "engine/scene/types/JsonMapper.h"
#include "platform/SDKManager.h"
#include "platform/sdk/PlatformServices.h"
#include "startup/screens/DialogController.h"
#include "startup/screens/EnterGameLoadingProgerss.h"
#include "startup/screens/HotFixTexts.h"
#include "startup/versions/HotfixUtil.h"

namespace orrin {
namespace {

// The reference points into `document`, which must outlive it.
const std::optional<Platform>& RecordOfThisPlatform(const NoticeInfo& document) {
    switch (Application::device().platform) {
        case PlatformKind::IPhone:
            return document.ios;
        case PlatformKind::Android:
            return document.android;
        default:
            return document.test;
    }
}

// `Accept` asks for the language once, so a later change of language does not reach
// `NoticeMessage` until another download is accepted.
const Notice& TextsInThisLanguage(const Platform& platform) {
    switch (LanguageController::Instance().GetLanguage()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return platform.lanCN;
        case SystemLanguage::ChineseTraditional:
            return platform.lanTW;
        default:
            return platform.lanEN;
    }
}

} // namespace

void SDK_Config::OnInitialized(const std::string&, int64_t) {
    if (m_IsReleased) {
        return;
    }
    LOG::INFO("SDK OnInitialized success.");
    m_OnCallBack(true);
    PlatformServices::Call(&Tamrin::GameLaunchDiagnosis, &QVRGameLaunchDiagnosis::Push, "appconf", true);
    LOG::INFO("SDK GetPreparedClientPerformanceDiagnosis().GameLaunchDiagnosis().Push");
    LOG::INFO("SDK Config OnInitialized End!");
}

void SDK_Config::OnFailback(const std::string&, int64_t) {
    LOG::INFO("OnInitialized OnFailback.");
    m_OnCallBack(false);
}

void SDK_Config::DownloadConfig() {
    if (m_IsReleased) {
        return;
    }
    SDKManager::Instance().SendCustomEvent("SDK_Download_Config");
    EnterGameLoadingProgerss::Instance().SetTip(PreGameText("DownLoadConfig"));
    std::string url = fmt::format("https://{}/orig-vey/message/{}/notice.json", AppSettings::Instance().contentHost,
                                  HotfixUtil::GetChannelName());
    // The old download is stopped first, or its late answer could overwrite that of the new one.
    m_Coroutine.Stop();
    m_Coroutine =
        CoroutineTool::Instance().StartCoroutine(CoroutineID::Default, Download(shared_from_this(), std::move(url)));
}

void SDK_Config::Release() {
    // Set so that a retry from a dialog still open ends at the check in `DownloadConfig`.
    m_IsReleased = true;
    m_Coroutine.Stop();
}

// The coroutine owns a share of the object, which keeps it alive while the request is awaited.
Task SDK_Config::Download(std::shared_ptr<SDK_Config> self, std::string url) {
    LOG::INFO("sdk downloadConfig start!");
    WebRequest request({.url = std::move(url), .acceptsAnyStatus = true, .maxSize = k_MaxNoticeBytes});
    co_await request;
    // This covers the transfer alone. An answer with an error status still goes to `Read`, which
    // judges the status together with the body.
    if (request.succeeded()) {
        self->Read(request);
    } else {
        self->OfferRetry(request.error());
    }
}

// A failed status is forgiven if the body is a notice with a record for this platform. So a 404
// with such a body is accepted, and a 404 with any other body leads to a retry. With a good
// status, a notice that lacks this platform is accepted too.
void SDK_Config::Read(const WebRequest& request) {
    std::optional<orrin::NoticeInfo> document;
    std::optional<std::string> parseError;
    try {
        document = FromJson<orrin::NoticeInfo>(request.text(), "notice.json");
    } catch (const FormatError& error) {
        parseError = error.what();
    }

    // An error page in JSON parses too, as a notice without servers and gates.
    if (!Http::IsSuccess(request.status()) && !(document && RecordOfThisPlatform(*document))) {
        OfferRetry(fmt::format("HTTP status {}", request.status()));
    } else if (!document && !parseError) {
        OfferRetry("The answer is empty");
    } else {
        // Marks the end of the download, not a readable notice: it is also sent before a retry for
        // a parse error.
        SDKManager::Instance().SendCustomEvent("SDK_Download_Config_Finish");
        document ? Accept(std::move(*document)) : OfferRetry(*parseError);
    }
}

void SDK_Config::Accept(orrin::NoticeInfo document) {
    // Without a record for this platform, the defaults apply and every gate is off.
    CurPlatform = RecordOfThisPlatform(document).value_or(Platform());
    NoticeMessage = TextsInThisLanguage(*CurPlatform);
    // Moved only now, because the lines above still read from `document`. The callback comes last,
    // so that its hearer finds all three records set.
    NoticeInfo = std::move(document);
    m_onCustomConfigDownloadFinish();
    LOG::INFO("sdk downloadConfig finish!");
}

void SDK_Config::OfferRetry(const std::string& problem) {
    LOG::ERROR("SDK_配置下载异常：" + problem);
    // The weak pointer lets the object go while the dialog is open. The dialog closes in either
    // case.
    const auto retry = [weak = weak_from_this()] {
        if (const std::shared_ptr<SDK_Config> self = weak.lock()) {
            self->DownloadConfig();
        }
        DialogController::Instance().Close();
    };
    DialogController::Instance().Show(PreGameText("Error"), PreGameText("DownLoadConfigError"), PreGameText("Confirm"),
                                      retry);
}

} // namespace orrin
