// The installed content's version file and the override files beside it, which the player may edit: their bytes are
// the input, the version file's first and the override text after a zero byte. The packaged version file is the app's
// own. Read, compared and written again as the update's gates do, nothing here may throw.
#include "core/io/FileUtils.h"
#include "engine/base/files/Files.h"
#include "fuzz/Harness.h"
#include "startup/versions/HotfixUtil.h"
#include "startup/versions/VersionMgr.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_PackagedVersion =
    R"({"version":"1.2.0","bundleVersion":"1.2.0","remoteLoadPath":"http://127.0.0.1/[BuildTarget]","channel":"QD"})";
constexpr std::string_view k_OverrideFiles[] = {"RemoteVersion.txt", "ForceUpdateVersion.txt", "Channel.txt"};

void WriteFiles(std::string_view versionFile, std::string_view overrideText) {
    static const bool isPackaged = [] {
        Files::WriteText(FileUtils::GetStreamingAssetsPath(VersionMgr::versionFileName), k_PackagedVersion);
        return true;
    }();
    static_cast<void>(isPackaged);
    Files::WriteText(FileUtils::GetCachePath(VersionMgr::versionFileName), versionFile);
    for (const std::string_view file : k_OverrideFiles) {
        FileUtils::SaveTextLocal(file, overrideText);
    }
}

/// The gates ask the notice for what an empty override file leaves open, and there is no notice here.
void AskTheGates(std::string_view overrideText) {
    HotfixUtil::GetChannelName();
    if (!overrideText.empty()) {
        VersionMgr::IsBigger(HotfixUtil::GetHotfixVersion());
        VersionMgr::IsBiggerThanBase(HotfixUtil::GetForceUpdateVersion());
        VersionMgr::IsDifferent(HotfixUtil::GetRemoteHotfixVersion());
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    const std::string_view text = AsText(input);
    const size_t end = std::min(text.find('\0'), text.size());
    const std::string_view overrideText = text.substr(std::min(end + 1, text.size()));
    WriteFiles(text.substr(0, end), overrideText);

    VersionMgr::InitVersion();
    const std::optional<VersionConfig> loaded = VersionMgr::LoadVersion();
    AskTheGates(overrideText);
    if (loaded) {
        VersionMgr::CreateVersionFile(loaded->version);
        const std::optional<VersionConfig> written = VersionMgr::LoadVersion();
        Check(written && written->version == loaded->version, "a version that was written reads back the same");
    }
}

} // namespace orrin::fuzz
