/*
 * Decides whether a new package or a hot fix is needed, and records the hot-fix version. A version
 * comes from a local override file if that has text, and otherwise from the SDK's notice, for the
 * SDK types that have one. It can be written to the version file at once, or held in memory until
 * it is either written or dropped.
 */
#include "startup/versions/HotfixUtil.h"

#include "core/app/AppConfig.h"
#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "engine/base/strings/Text.h"
#include "engine/io/InputLimits.h"
#include "platform/SDKUtil.h"
#include "startup/versions/VersionMgr.h"

namespace orrin::HotfixUtil {
namespace {

constexpr std::string_view k_RemoteVersionFile = "RemoteVersion.txt";

bool HasNotice() {
    const SDKType type = SDKManager::Instance().CurSDKType();
    return type == SDKType::PLQKSimple || type == SDKType::PLQK;
}

// Gates the override files as well: when this is false, both update checks take an empty version
// and answer no, whatever the files say.
bool MayUpdate() {
    return HasNotice() && !SDKUtil::IsUnderReviewVersion();
}

std::optional<std::string> ReadOverrideFile(std::string_view file) {
    return FileUtils::ReadTextLocal(file, k_MaxOverrideFileBytes);
}

/// Empty without the file.
std::string ReadOverride(std::string_view file, const std::string& logPrefix) {
    const std::optional<std::string> text = ReadOverrideFile(file);
    if (text) {
        LOG::INFO(logPrefix + *text);
    }
    return text.value_or("");
}

std::string NoticeHotfixVersion() {
    return HasNotice() ? SDKManager::Instance().GetHotfixVersion() : "";
}

// The one slot that the hold, write, drop and get functions share. It lives in memory only, so a
// held version is gone when the process ends.
std::optional<std::string>& HeldVersion() {
    static Immortal<std::optional<std::string>> version;
    return *version;
}

/// Empty, and logged, when there is none.
std::string RemoteVersionToRecord() {
    std::string version = GetRemoteHotfixVersion();
    if (version.empty()) {
        LOG::INFO("string.IsNullOrEmpty(version)");
    }
    return version;
}

} // namespace

bool IsCompulsoryUpdatePackage() {
    Console::Info("检测是否需要强更包");
    const std::string version = MayUpdate() ? GetForceUpdateVersion() : "";
    return !version.empty() && VersionMgr::IsBiggerThanBase(version);
}

bool NeedHotfixNow() {
    Console::Info("检测是否需要热更新");
    const std::string version = MayUpdate() ? GetHotfixVersion() : "";
    return !version.empty() && VersionMgr::IsBigger(version);
}

std::string GetForceUpdateVersion() {
    if (std::string custom = ReadOverride("ForceUpdateVersion.txt", "自定义强更版本号："); !custom.empty()) {
        return custom;
    }
    if (HasNotice()) {
        return SDKManager::Instance().GetForceUpdateVersion();
    }
    LOG::INFO("GetForceUpdateVersion:");
    return {};
}

// Gives the same version as GetRemoteHotfixVersion, but without its log lines.
std::string GetHotfixVersion() {
    const std::string custom = ReadOverrideFile(k_RemoteVersionFile).value_or("");
    return custom.empty() ? NoticeHotfixVersion() : custom;
}

std::string GetRemoteHotfixVersion() {
    std::string version = ReadOverride(k_RemoteVersionFile, "自定义远程版本号：");
    if (version.empty()) {
        version = NoticeHotfixVersion();
        LOG::INFO("GetHotfixVersion:" + version);
    }
    return version;
}

void RefreshLocalVersionFile() {
    // With no version known, the version file stays as it is.
    if (const std::string version = RemoteVersionToRecord(); !version.empty()) {
        VersionMgr::CreateVersionFile(version);
    }
}

void HoldLocalVersionFile() {
    std::string version = RemoteVersionToRecord();
    // An empty version clears the slot, so that a later write cannot record what an earlier call
    // held.
    HeldVersion() = version.empty() ? std::nullopt : std::optional(std::move(version));
}

void WriteHeldVersionFile() {
    // The slot is emptied before the write, so a second call writes nothing unless a version has
    // been held again.
    if (const std::optional<std::string> version = std::exchange(HeldVersion(), std::nullopt)) {
        VersionMgr::CreateVersionFile(*version);
    }
}

void DropHeldVersionFile() {
    HeldVersion().reset();
}

std::string GetHeldVersion() {
    return HeldVersion().value_or("");
}

std::string GetChannelName() {
    if (const std::optional<std::string> text = ReadOverrideFile("Channel.txt")) {
        // Trimmed because a text file often ends in a line break: "abc" and a newline give "abc".
        // A file of nothing but blanks counts as no override, and the channel then comes from
        // VersionMgr.
        std::string channel(Text::Trim(*text));
        const std::string line = "custom channel：" + channel;
        LOG::INFO(line);
        if (!channel.empty()) {
            LOG::INFO(line);
            return channel;
        }
    }
    std::string channel = VersionMgr::GetChannelName();
    LOG::INFO("base channel：" + channel);
    return channel;
}

bool SkipCheckHotfix() {
    return AppConfig::Instance().SkipCheckHotfix;
}

std::string GetBaseVersionStr() {
    return VersionMgr::GetBaseVersion();
}

} // namespace orrin::HotfixUtil
