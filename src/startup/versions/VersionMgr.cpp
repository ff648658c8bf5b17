/*
 * Keeps two version records, one shipped with the package and one in the persistent folder, and
 * compares versions against them. The base version, channel and remote path are read from the
 * packaged file at each call, while the installed version goes through `LoadVersion`, which
 * prefers the persistent file. `LoadVersion` and `WriteVersion` share one record in memory: it is
 * the answer when a read fails, and it supplies the channel for the next installed version.
 */
#include "startup/versions/VersionMgr.h"

#include <fmt/format.h>

#include "core/io/FileUtils.h"
#include "core/io/PrefsUtil.h"
#include "core/logging/LOG.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin {

void VersionConfig::Describe(TypeBuilder<VersionConfig>& type) {
    type.Field("version", &VersionConfig::version)
        .Field("bundleVersion", &VersionConfig::bundleVersion)
        .Field("remoteLoadPath", &VersionConfig::remoteLoadPath)
        .Field("channel", &VersionConfig::channel);
}

namespace VersionMgr {
namespace {

constexpr size_t k_FewestComponents = 2;
constexpr size_t k_MostComponents = 4;
constexpr std::string_view k_NoRecord = "版本读取失败 默认返回false";

std::optional<VersionConfig>& cur_cfg() {
    static Immortal<std::optional<VersionConfig>> config;
    return *config;
}

std::string PersistentPath() {
    return Text::Replace(FileUtils::GetCachePath(versionFileName), "\\", "/");
}

/// Logs why when there is none.
std::optional<VersionConfig> ReadRecord(const std::string& path) {
    try {
        if (auto config = FromJson<VersionConfig>(Files::ReadText(path, k_MaxVersionFileBytes), path)) {
            return config;
        }
        throw FormatError(path + " is empty.");
    } catch (const Error& error) {
        LOG::ERROR(fmt::format("加载版本文件失败\n{}", error.what()));
        return std::nullopt;
    }
}

std::optional<VersionConfig> ReadPackaged() {
    return ReadRecord(FileUtils::GetStreamingAssetsPath(versionFileName));
}

std::optional<std::vector<int32_t>> ParseVersion(std::string_view text) {
    const std::vector<std::string_view> pieces = Text::Split(text, '.');
    std::vector<int32_t> components;
    for (const std::string_view piece : pieces) {
        // A piece that is no number becomes -1, so the one test for negatives below rejects both
        // "1.x" and "1.-2".
        components.push_back(Text::Parse<int32_t>(piece).value_or(-1));
    }
    // The count is tested first because `std::ranges::min` must not be given an empty range.
    if (pieces.size() < k_FewestComponents || pieces.size() > k_MostComponents || std::ranges::min(components) < 0) {
        LOG::ERROR(fmt::format("\"{}\" is not a version.", text));
        return std::nullopt;
    }
    return components;
}

bool RanksAbove(std::string_view version, std::string_view other) {
    const auto components = ParseVersion(version);
    const auto otherComponents = ParseVersion(other);
    // Vectors compare number by number from the left: "1.10.0" is above "1.9.5" because 10 is more
    // than 9, though text order says the opposite.
    return components && otherComponents && *components > *otherComponents;
}

/// Logs the comparison that is about to be made, and answers whether there is anything to compare.
bool CanCompare(std::string_view question, std::string_view installed, std::string_view version) {
    LOG::INFO(fmt::format("{}{}  {}", question, installed, version));
    return !installed.empty() && !version.empty();
}

std::optional<std::string> LoadCurrentVersion() {
    if (const std::optional<VersionConfig> config = LoadVersion()) {
        return config->version;
    }
    // Reached only when nothing has been loaded or written in this run, since `LoadVersion` falls
    // back on the record in memory.
    LOG::INFO(k_NoRecord);
    return std::nullopt;
}

} // namespace

bool InitVersion() {
    const std::string path = PersistentPath();
    if (!Files::Exists(path)) {
        return false;
    }
    // An unreadable copy falls through to the deletion, just as one with another bundle version
    // does. With a packaged 1.3.0, a copy that records bundle 1.2.0 goes, whatever its content
    // version.
    if (const std::optional<VersionConfig> config = ReadRecord(path);
        config && config->bundleVersion == GetBaseVersion()) {
        return false;
    }
    Files::Delete(path);
    return true;
}

void CheckBaseVersion() {
    if (const std::string baseVersion = GetBaseVersion(); PrefsUtil::GetPrefsString(prefsKey) != baseVersion) {
        // The file goes before the new base version is stored, so an interruption between the two
        // repeats the deletion at the next call.
        Files::Delete(PersistentPath());
        PrefsUtil::SetPrefsString(prefsKey, baseVersion);
    }
}

std::optional<VersionConfig> LoadVersion() {
    const std::string path = PersistentPath();
    const bool hasPersistentCopy = Files::Exists(path);
    if (hasPersistentCopy) {
        LOG::INFO("File.Exists(confPath)");
    }
    // A persistent copy that exists but cannot be read does not bring in the packaged one: the
    // answer is then the record in memory.
    if (std::optional<VersionConfig> config = hasPersistentCopy ? ReadRecord(path) : ReadPackaged()) {
        LOG::INFO("版本文件加载成功！" + config->version);
        cur_cfg() = std::move(config);
    }
    return cur_cfg();
}

std::string GetBaseVersion() {
    const std::optional<VersionConfig> config = ReadPackaged();
    LOG::INFO(config ? "bundleVersion:" + config->bundleVersion : "bundle版本读取失败 默认返回false");
    return config.value_or(VersionConfig()).bundleVersion;
}

std::string GetCurVersion() {
    const std::optional<std::string> current = LoadCurrentVersion();
    if (current) {
        LOG::INFO(*current);
    }
    return current.value_or(VersionConfig().version);
}

std::string GetChannelName() {
    const std::optional<VersionConfig> config = ReadPackaged();
    if (!config || config->channel.empty()) {
        LOG::INFO("return default channel name!");
        return VersionConfig().channel;
    }
    LOG::INFO("channel:" + config->channel);
    return config->channel;
}

std::string GetRemoteLoadPathStr() {
    const std::optional<VersionConfig> config = ReadPackaged();
    LOG::INFO(config ? "GetRemoteLoadPathStr:" + config->remoteLoadPath : "remoteLoadPath读取失败!");
    return config ? config->remoteLoadPath : "";
}

bool IsBigger(std::string_view version) {
    const std::optional<std::string> current = LoadCurrentVersion();
    return current && CanCompare("IsBigger ", *current, version) && RanksAbove(version, *current);
}

bool IsBiggerThanBase(std::string_view version) {
    const std::string baseVersion = GetBaseVersion();
    return CanCompare("IsBiggerThanBase ", baseVersion, version) && RanksAbove(version, baseVersion);
}

bool IsDifferent(std::string_view version) {
    const std::optional<std::string> current = LoadCurrentVersion();
    // Compares the text itself, so an older version counts as different, and so does "1.2.0"
    // against "1.2".
    return current && CanCompare("IsVersionChanged ", *current, version) && version != *current;
}

void CreateVersionFile(const std::string& version) {
    LOG::INFO("CreateVersionFile! " + version);
    WriteVersion(version, PersistentPath(), "", "default", false);
}

void CreateLocalVersionFile(const std::string& version, const std::string& remoteLoadPath, const std::string& channel) {
    WriteVersion(version, FileUtils::GetStreamingAssetsPath(versionFileName), remoteLoadPath, channel, true);
}

void WriteVersion(const std::string& version, const std::string& path, const std::string& remoteLoadPath,
                  const std::string& channel, bool isBuild) {
    // The right side is evaluated before the assignment, so the old record still supplies the
    // channel. Installing content 1.2.5 on package 1.2.0 records version 1.2.5 with bundleVersion
    // 1.2.0, which `InitVersion` accepts until the package changes. A build writes the same number
    // to both.
    cur_cfg() = isBuild ? VersionConfig{version, version, remoteLoadPath, channel}
                        : VersionConfig{version, GetBaseVersion(), "", cur_cfg().value_or(VersionConfig()).channel};
    Files::WriteText(path, ToJson(*cur_cfg()) + '\n');
}

} // namespace VersionMgr

} // namespace orrin
