#pragma once

#include <optional>
#include <string>

#include "engine/scene/types/TypeInfo.h"

namespace orrin {

struct VersionConfig {
    static void Describe(TypeBuilder<VersionConfig>& type);

    /// Of the installed content.
    std::string version = "0.0.0";
    /// Of the package that the content belongs to.
    std::string bundleVersion = "0.0.0";
    /// The base address of remote content, with its placeholders.
    std::string remoteLoadPath;
    std::string channel = "QD";
};

/// Owns "version.json". The packaged copy gives the base version, the channel and the remote load path; the persistent
/// copy, when there is one, stands for the installed content. Main thread only.
///
/// A version is two to four numbers joined by '.'. A missing one ranks below any other, so 1.2 is below 1.2.0.
namespace VersionMgr {

inline constexpr std::string_view versionFileName = "version.json";
inline constexpr std::string_view prefsKey = "packBaseVersion";

/// Deletes a persistent copy that belongs to another package or cannot be read, and answers whether it did.
bool InitVersion();
/// Deletes the persistent copy if the base version has changed since the last call.
void CheckBaseVersion();

/// Reads the file again. After a failure, which is logged, it answers the record last loaded or written.
std::optional<VersionConfig> LoadVersion();

/// These two answer "0.0.0" without a record.
std::string GetBaseVersion();
std::string GetCurVersion();
std::string GetChannelName();
std::string GetRemoteLoadPathStr();

/// These three are false for an empty text. The first two are also, with an error, for one that is no version.
bool IsBigger(std::string_view version);
bool IsBiggerThanBase(std::string_view version);
bool IsDifferent(std::string_view version);

/// Records that this content version is installed.
void CreateVersionFile(const std::string& version);
/// Writes the packaged copy: for build tools.
void CreateLocalVersionFile(const std::string& version, const std::string& remoteLoadPath, const std::string& channel);
/// `remoteLoadPath` and `channel` count only with `isBuild`.
void WriteVersion(const std::string& version, const std::string& path, const std::string& remoteLoadPath,
                  const std::string& channel, bool isBuild);

} // namespace VersionMgr

} // namespace orrin
