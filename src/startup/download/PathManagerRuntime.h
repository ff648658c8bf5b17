#pragma once

#include <string>

#include "core/io/FileUtils.h"

/// Where downloads and their lists are. Any thread.
namespace orrin::PathManagerRuntime {

inline constexpr std::string_view downloadToPathName = "download";
inline constexpr std::string_view downloadTempName = "download_temp";
inline constexpr std::string_view downloadingConfigName = "DLCDownloadingConfig.json";
inline constexpr std::string_view inPackName = "inpack";
inline constexpr std::string_view listConfigName = "DLCListConfig.json";
inline constexpr std::string_view firstUpdateConfigName = "DLCForFirstUpdateConfig.json";
/// The pack lists, which no pack may bring.
inline constexpr std::string_view listFileNames[] = {listConfigName, firstUpdateConfigName, downloadingConfigName};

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
    return GetStreamingAssetsPath(listConfigName);
}

inline std::string DLCForFirstUpdateConfigPath() {
    return GetStreamingAssetsPath(firstUpdateConfigName);
}

inline std::string AccountFilePath() {
    return FileUtils::GetCachePath("AccountList.txt");
}

/// The empty file that marks a pack as unpacked.
inline std::string GetDLCFlagFileName(const std::string& name) {
    return "DLC_" + name + ".txt";
}

} // namespace orrin::PathManagerRuntime
