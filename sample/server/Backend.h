#pragma once

#include "loopback/HttpServer.h"
#include "platform/notice/NoticeInfo.h"
#include "server/GameServer.h"

namespace orrin::sample {

/// What a studio would run for the sample, on this machine: the content server with the notice, and the game server. It
/// works on its own copy of the built sample, whose package it points at itself.
class Backend : NonCopyable {
public:
    static constexpr const char* k_ContentPath = "/content";
    static constexpr const char* k_NoticePath = "/orig-vey/message/QD/notice.json";
    /// Beside the package's settings, which name it.
    static constexpr const char* k_CertificateFile = "SampleServer.pem";

    /// Replaces the copy in `folder`.
    explicit Backend(std::string folder);

    /// For the player.
    std::string packageFolder() const;

    /// Serves `notice` as it is now.
    void Announce();
    /// Publishes and announces a newer version: the module's second edition, and any files written to `sourceFolder`.
    void Publish(const std::string& version);
    /// The same, as a broken server would: the module is signed with a key that the package does not know.
    void PublishUnderAnotherKey(const std::string& version);
    /// The same, as a broken server would: the content has no module.
    void PublishWithoutModule(const std::string& version);
    std::string sourceFolder() const;

    loopback::HttpServer web{{.tls = true}};
    Platform notice;

private:
    /// Without a module file, the update has no module.
    void PublishBuiltWith(const std::string& version, const std::string& moduleFile, const std::string& privateKeyFile);
    void WriteSettings() const;

    std::string m_Folder;
    GameServer m_GameServer;
};

} // namespace orrin::sample
