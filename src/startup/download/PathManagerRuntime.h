#pragma once

#include <string>

#include "core/io/FileUtils.h"

/// Where downloads and their lists are. Any thread.
namespace orrin::PathManagerRuntime {

inline constexpr std::string_view downloadToPathName = "download";
inline constexpr std::string_view downloadTempName = "download_temp";
inline constexpr std::string_view downloadingConfigName = "DLCDownloadingConfig.json";
inline constexpr std::string_view inPackName = "inpack";

using FileUtils::GetStreamingAssetsPath;

/// Unpacked content and flag files.
inline std::string downloadPath() {
    return FileUtils::GetCachePath(downloadToPathName);
}

/// Partial and complete downloads.
inline std::string savePath() {
    return FileUtils::GetCachePath(downloadTempName);
}

inline std::string DLCDownloadingConfigPath() {
    return FileUtils::GetCachePath(downloadingConfigName);
}

inline std::string DLCConfigPath() {
    return GetStreamingAssetsPath("DLCListConfig.json");
}

inline std::string DLCForFirstUpdateConfigPath() {
    return GetStreamingAssetsPath("DLCForFirstUpdateConfig.json");
}

inline std::string AccountFilePath() {
    return FileUtils::GetCachePath("AccountList.txt");
}

/// The empty file that marks a pack as unpacked.
inline std::string GetDLCFlagFileName(const std::string& name) {
    return "DLC_" + name + ".txt";
}

} // namespace orrin::PathManagerRuntime
