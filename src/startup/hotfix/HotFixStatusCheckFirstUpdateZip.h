#pragma once

#include "startup/hotfix/HotFixStatusBase.h"

namespace orrin {

/// The first-update pack. The hot-fix stage does not enter this state, and on entry it only reports and goes on.
class HotFixStatusCheckFirstUpdateZip final : public HotFixStatusBase {
public:
    static std::string FormatSize(float size);

    void Reset() override;
    float GetProgress() const override { return progress; }
    /// Starts the download.
    void OnOperate(int32_t operateType) override;

    /// The bytes of the last second.
    float speed = 0;

private:
    void OnEnter() override;
    void OnUpdate() override;

    void FollowDownload();

    float progress = 0;
    float tempDownloadTime = 0;
    float tempLength = 0;
    bool isZipDownloading = false;
    bool isUnziping = false;
};

} // namespace orrin
