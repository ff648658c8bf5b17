/*
 * Registers the members of the notice records with the type system, each under a name equal to the
 * member's own. The descriptions nest: `NoticeInfo` holds up to three `Platform` records, and each
 * of these holds two `ServerInfo` and five `Notice` records. Registration is by hand, so a member
 * added to a record needs an entry here as well.
 */
#include "platform/notice/NoticeInfo.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void ServerInfo::Describe(TypeBuilder<ServerInfo>& type) {
    type.Field("serverList", &ServerInfo::serverList)
        .Field("hotfixUrl", &ServerInfo::hotfixUrl)
        .Field("httpServerURL", &ServerInfo::httpServerURL);
}

void Notice::Describe(TypeBuilder<Notice>& type) {
    type.Field("noticePageName", &Notice::noticePageName)
        .Field("noticeTitle", &Notice::noticeTitle)
        .Field("noticeContent", &Notice::noticeContent)
        .Field("maintenanceTitle", &Notice::maintenanceTitle)
        .Field("maintenanceContent", &Notice::maintenanceContent)
        .Field("forceUpdate", &Notice::forceUpdate)
        .Field("closeServerTitle", &Notice::closeServerTitle)
        .Field("closeServerContent", &Notice::closeServerContent);
}

// Both server fields share the description of `ServerInfo`, and the five language fields share
// that of `Notice`, so a change to either description affects all of them at once.
void Platform::Describe(TypeBuilder<Platform>& type) {
    type.Field("serverInfo", &Platform::serverInfo)
        .Field("reviewServerInfo", &Platform::reviewServerInfo)
        .Field("version", &Platform::version)
        .Field("reviewVersion", &Platform::reviewVersion)
        .Field("socialUrl", &Platform::socialUrl)
        .Field("storeUrl", &Platform::storeUrl)
        .Field("whiteUids", &Platform::whiteUids)
        .Field("isMaintenance", &Platform::isMaintenance)
        .Field("isServerClosed", &Platform::isServerClosed)
        .Field("showNotice", &Platform::showNotice)
        .Field("hotUpdateVersion", &Platform::hotUpdateVersion)
        .Field("timeStart", &Platform::timeStart)
        .Field("timeEnd", &Platform::timeEnd)
        .Field("svnRevision", &Platform::svnRevision)
        .Field("lanCN", &Platform::lanCN)
        .Field("lanTW", &Platform::lanTW)
        .Field("lanEN", &Platform::lanEN)
        .Field("lanJP", &Platform::lanJP)
        .Field("lanKR", &Platform::lanKR);
}

// The members are optional, so a platform absent from the notice differs from one with default
// values. `SDK_Config::Read` relies on that difference when the HTTP status is a failure.
void NoticeInfo::Describe(TypeBuilder<NoticeInfo>& type) {
    type.Field("android", &NoticeInfo::android).Field("ios", &NoticeInfo::ios).Field("test", &NoticeInfo::test);
}

} // namespace orrin
