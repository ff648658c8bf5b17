#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/types/TypeInfo.h"

namespace orrin {

struct ServerInfo {
    static void Describe(TypeBuilder<ServerInfo>& type);

    /// Of the login servers.
    std::vector<std::string> serverList;
    /// The content address.
    std::string hotfixUrl;
    std::string httpServerURL;
};

/// The texts in one language.
struct Notice {
    static void Describe(TypeBuilder<Notice>& type);

    std::vector<std::string> noticePageName;
    std::vector<std::string> noticeTitle;
    std::vector<std::string> noticeContent;
    std::string maintenanceTitle;
    std::string maintenanceContent;
    std::string forceUpdate;
    std::string closeServerTitle;
    std::string closeServerContent;
};

struct Platform {
    static void Describe(TypeBuilder<Platform>& type);

    ServerInfo serverInfo;
    /// For the package that the store is reviewing.
    ServerInfo reviewServerInfo;
    /// The lowest package version allowed.
    std::string version;
    std::string reviewVersion;
    std::string socialUrl;
    std::string storeUrl;
    /// The users who are let through maintenance and closure.
    std::vector<std::string> whiteUids;
    /// These three are on at 1.
    int32_t isMaintenance = 0;
    int32_t isServerClosed = 0;
    int32_t showNotice = 0;
    std::string hotUpdateVersion;
    /// The maintenance window, in Unix seconds.
    uint64_t timeStart = 0;
    uint64_t timeEnd = 0;
    std::string svnRevision;
    Notice lanCN;
    Notice lanTW;
    /// Chosen for every language but Chinese.
    Notice lanEN;
    Notice lanJP;
    Notice lanKR;
};

/// "notice.json": the game's remote configuration, one for each channel.
struct NoticeInfo {
    static void Describe(TypeBuilder<NoticeInfo>& type);

    std::optional<Platform> android;
    std::optional<Platform> ios;
    /// For every other platform.
    std::optional<Platform> test;
};

} // namespace orrin
