#pragma once

#include "core/loop/CoroutineHandle.h"
#include "platform/notice/NoticeInfo.h"
#include "platform/sdk/Tamrin.h"

namespace orrin::engine {
class WebRequest;
}

namespace orrin {

/// Downloads and holds the notice. It also hears the SDK's app configuration, whose contents are not used.
class SDK_Config final : public QVRAppConfListener, public std::enable_shared_from_this<SDK_Config> {
public:
    SDK_Config(std::function<void(bool isSuc)> OnCallBack, std::function<void()> onCustomConfigDownloadFinish)
        : m_OnCallBack(std::move(OnCallBack)),
          m_onCustomConfigDownloadFinish(std::move(onCustomConfigDownloadFinish)) {}

    /// Replaces a running download. A failure shows a dialog that offers to try again.
    void DownloadConfig();
    /// Stops the download and allows no other. The records stay.
    void Release();

    void OnInitialized(const std::string& primaryConfig, int64_t serverTime) override;
    void OnFailback(const std::string& confBackup, int64_t clientDatetime) override;

    /// All three are unset until the first download has been read.
    std::optional<orrin::NoticeInfo> NoticeInfo;
    std::optional<Platform> CurPlatform;
    std::optional<Notice> NoticeMessage;

private:
    static Task Download(std::shared_ptr<SDK_Config> self, std::string url);
    void Read(const WebRequest& request);
    void Accept(orrin::NoticeInfo document);
    void OfferRetry(const std::string& problem);

    CoroutineHandle m_Coroutine;
    std::function<void(bool isSuc)> m_OnCallBack;
    std::function<void()> m_onCustomConfigDownloadFinish;
    bool m_IsReleased = false;
};

} // namespace orrin
