#pragma once

#include "startup/download/MyHttp.h"
#include "startup/hotfix/HotFixStatusBase.h"

namespace orrin {

/// When there is a newer content version, fetches its catalogue into the download folder.
class HotFixStatusCheckCatalog final : public HotFixStatusBase {
public:
    /// Of the zip that brings the catalogue of `version`, without ".zip": also the name of its flag.
    static std::string CatalogueNameOf(std::string_view version);

    void Reset() override;
    float GetProgress() const override { return progress; }

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnLeave() override;

    void Download(const std::string& version);
    void OnHttpDownloaded(bool isError);

    float progress = 0;
    bool isDownloading = false;
    std::shared_ptr<MyHttp> http;
};

} // namespace orrin
