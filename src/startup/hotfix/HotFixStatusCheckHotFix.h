#pragma once

#include "startup/hotfix/HotFixStatusBase.h"

namespace orrin {

/// Asks the player, downloads the bundles that have changed, and records the new version.
class HotFixStatusCheckHotFix final : public HotFixStatusBase {
public:
    /// The format gets the number as {0} and its unit as {1}.
    static std::string FormatSize(std::string_view format, float size);

    void Reset() override;
    float GetProgress() const override { return 0; }

private:
    void OnEnter() override;
    void OnUpdate() override;

    void OnSizeKnown(int64_t size);
    void Download();
    void OnPatchDownloaded(bool success);
    static void Finish();

    bool isDownloading = false;
    int64_t totalSize = 0;
};

} // namespace orrin
