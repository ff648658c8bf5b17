/*
 * Prepares a private copy of the built sample, points its package at the local servers and
 * publishes updates into it. The constructor copies, writes the settings, serves the content
 * folder and announces the first notice. Each way of publishing goes through PublishBuiltWith,
 * differing only in the module, the signing key and the public key lying in the package during the
 * build.
 */
#include "server/Backend.h"

#include <filesystem>

#include <fmt/format.h>

#include "content/Build.h"
#include "content/Module.h"
#include "core/app/AppSettings.h"
#include "engine/assets/ModuleSignature.h"
#include "engine/base/files/Files.h"
#include "engine/scene/types/JsonMapper.h"
#include "startup/Framework.h"

namespace orrin::sample {

Backend::Backend(std::string folder) : m_Folder(std::move(folder)) {
    Files::CreateFolder(m_Folder);
    for (const char* part : {"source", "package", "server"}) {
        // Without this, files from an earlier start would linger, and the copy would fail on those
        // that already exist. Other files in the folder stay.
        Files::Delete(Paths::Join(m_Folder, part));
        std::filesystem::copy(Paths::Join(SAMPLE_BUILD, part), Paths::Join(m_Folder, part),
                              std::filesystem::copy_options::recursive);
    }
    // Must follow the copying, which would otherwise wipe out the settings written into the
    // package.
    WriteSettings();
    web.ServeFolder(k_ContentPath, Paths::Join(m_Folder, "server"));

    // The game server is a member, so it already listens and has its port here.
    notice.serverInfo = {.serverList = {fmt::format("127.0.0.1:{}", m_GameServer.port())},
                         .hotfixUrl = web.Url(k_ContentPath)};
    // Both versions start out equal. Publishing raises only hotUpdateVersion, so the app itself
    // doesn't count as outdated.
    notice.version = notice.hotUpdateVersion = "1.0.0";
    notice.storeUrl = "https://store.invalid/orrin-sample";
    notice.lanEN = {.maintenanceTitle = "Maintenance",
                    .maintenanceContent = "We are making the servers better.",
                    .forceUpdate = "A new version is in the store."};
    Announce();
}

std::string Backend::packageFolder() const {
    return Paths::Join(m_Folder, "package");
}

std::string Backend::sourceFolder() const {
    return Paths::Join(m_Folder, "source");
}

void Backend::Announce() {
    // The notice is turned into text here, so later changes to `notice` aren't served until the
    // next call.
    web.Serve(k_NoticePath, ToJson(NoticeInfo{.test = notice}));
}

void Backend::Publish(const std::string& version) {
    PublishBuiltWith(version, SAMPLE_SECOND_EDITION, Paths::Join(SAMPLE_BUILD, "sample.key"));
}

void Backend::PublishUnderAnotherKey(const std::string& version) {
    const std::string privateKeyFile = Paths::Join(m_Folder, "other.key");
    content::MakeKeyPair(privateKeyFile);
    // The builder signs only for the package's own key, so the package knows the other one while it builds.
    const std::string publicKeyFile = Paths::Join(packageFolder(), ModuleSignature::k_PublicKeyFile);
    // Kept to be written back after the build.
    const std::string publicKey = Files::ReadText(publicKeyFile);
    Files::Move(privateKeyFile + ".pub", publicKeyFile);
    PublishBuiltWith(version, SAMPLE_SECOND_EDITION, privateKeyFile);
    // From here the package knows only its own key again, while the published module bears the
    // other one's signature.
    Files::WriteText(publicKeyFile, publicKey);
}

void Backend::PublishWithoutModule(const std::string& version) {
    // The builder leaves the module out only for a package without one, so the package has no key while it builds.
    const std::string publicKeyFile = Paths::Join(packageFolder(), ModuleSignature::k_PublicKeyFile);
    const std::string publicKey = Files::ReadText(publicKeyFile);
    Files::Delete(publicKeyFile);
    // The empty paths stand for no module and no key to sign with.
    PublishBuiltWith(version, {}, {});
    Files::WriteText(publicKeyFile, publicKey);
}

void Backend::PublishBuiltWith(const std::string& version, const std::string& moduleFile,
                               const std::string& privateKeyFile) {
    RegisterFrameworkTypes();
    content::BuildUpdate({.sourceFolder = sourceFolder(),
                          .packageFolder = packageFolder(),
                          .serverFolder = Paths::Join(m_Folder, "server"),
                          .version = version,
                          .moduleFile = moduleFile,
                          .privateKeyFile = privateKeyFile});
    // The version changes only after the build has returned, so players never hear of an update
    // whose files aren't in place. If the build throws, the old notice stands.
    notice.hotUpdateVersion = version;
    Announce();
}

void Backend::WriteSettings() const {
    const AppSettings settings{
        .contentHost = fmt::format("127.0.0.1:{}", web.port()), .caFile = k_CertificateFile, .gameId = "sample"};
    // The certificate goes beside the settings because caFile gives only its name. Both files are
    // written at each start, as the settings also hold the web server's current port.
    Files::WriteText(Paths::Join(packageFolder(), k_CertificateFile), web.certificate());
    Files::WriteText(Paths::Join(packageFolder(), AppSettings::k_FileName), ToJson(settings));
}

} // namespace orrin::sample
