#include "startup/launch/RejectedUpdate.h"

#include <set>

#include <fmt/format.h>

#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "engine/assets/Locations.h"
#include "engine/base/files/Files.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/types/Describe.h"
#include "engine/scene/types/JsonMapper.h"
#include "startup/download/PathManagerRuntime.h"
#include "startup/hotfix/HotFixStatusCheckCatalog.h"
#include "startup/versions/VersionMgr.h"

namespace orrin::RejectedUpdate {
namespace {

using engine::Catalogue;

/// Beside the version file, out of the download folder, which packs write into.
constexpr std::string_view k_PassedFolder = "passed_content";
constexpr std::string_view k_SetAsideFile = "RejectedUpdate.json";

/// What is left to set aside. It names its files itself, so that finishing needs nothing that the set-aside changes.
struct SetAsideRecord {
    static void Describe(TypeBuilder<SetAsideRecord>& type) {
        type.Field("catalogue", &SetAsideRecord::catalogue)
            .Field("update", &SetAsideRecord::update)
            .Field("bundles", &SetAsideRecord::bundles);
    }

    /// The file name of the catalogue, the same in the download folder, the content cache and the passed copy.
    std::string catalogue;
    /// The name of the catalogue's zip and of its flag, without their endings; empty when the pass installed nothing.
    std::string update;
    /// In the content cache, and not listed by the catalogue that stays.
    std::vector<std::string> bundles;
};

std::string SetAsideFile() {
    return FileUtils::GetCachePath(k_SetAsideFile);
}

std::string CatalogueName() {
    return Catalogue::FileNameFor(VersionMgr::GetBaseVersion());
}

/// Anything else, in a damaged record, could name a whole folder.
bool IsCatalogueName(const std::string& name) {
    return Paths::StaysInside(name) && Paths::FileName(name) == name;
}

/// The one that later launches fall back on when none was delivered.
std::string LastGoodFile(const std::string& catalogue) {
    return Paths::Join(Locations::cacheFolder(), catalogue);
}

std::string PassedFile(const std::string& catalogue) {
    return Paths::Join(FileUtils::GetCachePath(k_PassedFolder), catalogue);
}

std::string DownloadedFile(std::string_view name) {
    return Paths::JoinInside(PathManagerRuntime::downloadPath(), name);
}

/// The passed one, else the packaged one; none when it cannot be read.
std::optional<Catalogue> CatalogueThatStays(const std::string& catalogue) {
    std::string path = PassedFile(catalogue);
    if (!Files::Exists(path)) {
        path = Paths::Join(Locations::runtimeFolder(), Locations::k_PackagedCatalogue);
    }
    try {
        return Catalogue::Parse(Files::ReadText(path, k_MaxCatalogueBytes), path);
    } catch (const Error& error) {
        LOG::WARN(fmt::format("The refused update's bundles stay: {}", error.what()));
        return std::nullopt;
    }
}

std::vector<std::string> BundlesToDelete(const Catalogue& refused, const std::string& catalogue) {
    const std::optional<Catalogue> stays = CatalogueThatStays(catalogue);
    if (!stays) {
        return {};
    }
    std::set<std::string> kept;
    for (const engine::BundleInfo& bundle : stays->bundles) {
        kept.insert(bundle.name);
    }
    std::vector<std::string> names;
    for (const engine::BundleInfo& bundle : refused.bundles) {
        if (!kept.contains(bundle.name)) {
            names.push_back(bundle.name);
        }
    }
    return names;
}

/// Without a passed copy the content is the packaged one again, and so is its version.
void RestoreLastGood(const std::string& catalogue) {
    const std::string passed = PassedFile(catalogue);
    if (Files::Exists(passed)) {
        Files::WriteText(LastGoodFile(catalogue), Files::ReadText(passed, k_MaxCatalogueBytes));
        return;
    }
    Files::Delete(LastGoodFile(catalogue));
    Files::Delete(FileUtils::GetCachePath(VersionMgr::versionFileName));
}

/// Each step may have been done before a kill, and is done again. The catalogue goes back first, so that a clean-up
/// that keeps failing still leaves a launch that runs the content that stays.
void Finish(const SetAsideRecord& record) {
    const std::string delivered = DownloadedFile(record.catalogue);
    Files::Delete(Catalogue::HashFileOf(delivered));
    Files::Delete(delivered);
    RestoreLastGood(record.catalogue);
    if (!record.update.empty()) {
        Files::Delete(DownloadedFile(PathManagerRuntime::GetDLCFlagFileName(record.update)));
        Files::Delete(Paths::JoinInside(PathManagerRuntime::savePath(), record.update + ".zip"));
    }
    for (const std::string& bundle : record.bundles) {
        Files::Delete(Paths::JoinInside(Locations::cacheFolder(), bundle));
    }
    Files::Delete(SetAsideFile());
    LOG::INFO(fmt::format("The update whose module cannot run is set aside: the next launch runs the {} content.",
                          Files::Exists(PassedFile(record.catalogue)) ? "last passed" : "packaged"));
}

} // namespace

void KeepPassedCatalogue() {
    const std::string catalogue = CatalogueName();
    const std::string lastGood = LastGoodFile(catalogue);
    const std::string passed = PassedFile(catalogue);
    try {
        if (!Files::Exists(lastGood)) {
            Files::Delete(passed);
            return;
        }
        // Catalogues of the same size often differ: their bundles' names are digests.
        std::string text = Files::ReadText(lastGood, k_MaxCatalogueBytes);
        if (!Files::Exists(passed) || Files::ReadText(passed, k_MaxCatalogueBytes) != text) {
            Files::WriteText(passed, text);
        }
    } catch (const std::exception& exception) {
        LOG::ERROR(fmt::format("A later refusal goes back to older content than this: {}", exception.what()));
    }
}

void SetAside(const Catalogue& refused, const std::string& version) {
    try {
        SetAsideRecord record{.catalogue = CatalogueName(),
                              .update = version.empty() ? "" : HotFixStatusCheckCatalog::CatalogueNameOf(version)};
        record.bundles = BundlesToDelete(refused, record.catalogue);
        Files::WriteText(SetAsideFile(), ToJson(record));
        Finish(record);
    } catch (const std::exception& exception) {
        LOG::ERROR(fmt::format("The update whose module cannot run is not set aside: {}", exception.what()));
    }
}

void FinishSettingAside() {
    try {
        // Its list of bundles comes from a catalogue, and is never longer than one.
        const std::optional<std::string> text = FileUtils::ReadTextLocal(k_SetAsideFile, k_MaxCatalogueBytes);
        if (!text) {
            return;
        }
        const std::optional<SetAsideRecord> record = FromJson<SetAsideRecord>(*text, SetAsideFile());
        if (!record || !IsCatalogueName(record->catalogue)) {
            LOG::WARN(fmt::format("{} names no catalogue, and is dropped.", SetAsideFile()));
            Files::Delete(SetAsideFile());
            return;
        }
        Finish(*record);
    } catch (const std::exception& exception) {
        LOG::ERROR(fmt::format("The update whose module cannot run is not set aside yet: {}", exception.what()));
    }
}

} // namespace orrin::RejectedUpdate
