/*
 * Builds a small signed package in scratch folders and puts its content updates behind a local
 * HTTP server, so that a startup test runs against a notice it can edit. The constructor writes
 * the sources, builds the package and registers a factory for the SDK wrapper. A wrapper made
 * there refers back to the fixture's notice and event list, so a change to the notice shows at its
 * next query, and sent events land where the test can read them. Publishing a version rebuilds the
 * content into the served folder and names that version in the notice.
 */
#pragma once

#include "content/Build.h"
#include "content/Module.h"
#include "core/events/EventManager.h"
#include "core/loop/CoroutineTool.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextGraphic.h"
#include "loopback/HttpServer.h"
#include "platform/SDKManager.h"
#include "startup/Framework.h"
#include "startup/hotfix/HotfixManager.h"
#include "support/EngineTest.h"
#include "support/GameData.h"
#include "support/StartScene.h"

namespace orrin::test {

/// What the notice says.
struct ScriptedNotice {
    std::string contentUrl;
    std::string packageVersion = "1.0.0";
    std::string contentVersion = "1.0.0";
    std::string reviewVersion;
    // An empty value means no maintenance. A zero still counts as maintenance, with no time left,
    // because the wrapper returns has_value().
    std::optional<int64_t> maintenanceSeconds;
    bool isClosed = false;
    // Handed out with both the maintenance answer and the closed answer.
    std::vector<std::string> whiteList;
};

/// Signs in at once, has the notice two frames after it is asked for, and keeps the names of the custom events.
class ScriptedWrapper final : public SDKWrapperBase {
public:
    // Both arguments are kept by reference, so they must outlive the wrapper.
    ScriptedWrapper(const ScriptedNotice& notice, std::vector<std::string>& customEvents)
        : m_Notice(notice), m_CustomEvents(customEvents) {}

    orrin::SDKType SDKType() const override { return SDKType::PLQKSimple; }
    std::string UIRoot() const override { return {}; }
    std::optional<std::string> CurStepTip() const override { return {}; }
    std::optional<std::string> GetUserId() const override { return "42"; }
    void InitSDK() override { DownloadConfig(); }
    // True from the start, even in the two frames before DownloadConfig's event goes out.
    bool IsConfigDownload() const override { return true; }

    void DownloadConfig() override {
        // Captures nothing, so it stays valid after DownloadConfig has returned and the coroutine
        // is still waiting.
        const auto announce = [] { EventManager::Instance().Dispatch(StaticEventID::SDK_PrimaryConfigLoadSuccess); };
        CoroutineTool::Instance().StartCoroutine(CoroutineID::Default, HotfixManager::WaitTwoFrame(announce));
    }

    bool GetGameMaintenance(std::string& title, std::string& message, std::string&, int64_t& timeLeft,
                            Texts& whiteUids) const override {
        title = "Maintenance";
        message = "We are making the servers better. 服务器正在维护，请稍候。";
        // The outputs are filled in even without maintenance; the return value alone tells whether
        // they apply.
        timeLeft = m_Notice.maintenanceSeconds.value_or(0);
        whiteUids = m_Notice.whiteList;
        return m_Notice.maintenanceSeconds.has_value();
    }

    bool GetServerCloseedInfo(std::string& title, std::string&, Texts& whiteUids) const override {
        title = "Closed";
        whiteUids = m_Notice.whiteList;
        return m_Notice.isClosed;
    }

    std::string GetForceUpdateVersion() const override { return m_Notice.packageVersion; }
    std::string GetHotfixVersion() const override { return m_Notice.contentVersion; }
    std::string GetReviewVersion() const override { return m_Notice.reviewVersion; }
    std::string GetHotFixUrl() const override { return m_Notice.contentUrl; }
    std::string GetSocialUrl() const override { return {}; }
    std::string GetStoreUrl() const override { return "https://store.example/game"; }
    std::string GetSvnRevision() const override { return {}; }
    Texts GetServerList() const override { return {}; }
    std::string GetHttpServerURL() const override { return {}; }
    // The parameters are dropped, and repeated events are kept in the order sent.
    void SendCustomEvent(const std::string& eventName, EventParams&) override { m_CustomEvents.push_back(eventName); }

private:
    const ScriptedNotice& m_Notice;
    std::vector<std::string>& m_CustomEvents;
};

/// Version 1.0.0 of a package with the sample's start scene and a signed module, and its content server.
class StartupFixture : public EngineTest {
protected:
    // The order matters: the sources, the module and the key file must be in place before
    // BuildPackage runs on the options that name them. The members are already initialised here,
    // although they are declared further down.
    StartupFixture() {
        InstallFramework();
        for (const char* file : {"StartScene.json", "resources/HotFixTexts.json"}) {
            Author(Paths::Join("package", file), Files::ReadText(Paths::Join(SAMPLE_PACKAGE, file)));
        }
        // The braces around AppConst.HotFixRemoteUrl are a placeholder that goes into the file as
        // it stands; the server's URL reaches the game through the notice instead.
        Author("content.json", R"({
            "remoteLoadPath": "{AppConst.HotFixRemoteUrl}",
            "groups": [{"name": "base", "paths": [""], "labels": ["update"], "inPackage": true}]
        })");
        Author("assets/UI/ui_mapping.json", R"({"all": []})");
        Author("assets/news.txt", "Old news");
        Author(std::string("assets/") + k_QuadShaderPath, k_QuadShader);
        Files::WriteBytes(options.moduleFile, Files::ReadBytes(TEST_MODULE));
        content::MakeKeyPair(options.privateKeyFile);
        content::BuildPackage(options);
        SupplyEmptyGameData();
        server.ServeFolder("/content", options.serverFolder);
        // Captures this, so the factory must not be called once the fixture is gone. Each call
        // makes a new wrapper, and all of them share one notice and one event list.
        SDKManager::Instance().SetWrapperFactory(
            [this] { return std::make_shared<ScriptedWrapper>(notice, customEvents); });
        Application::device().language = SystemLanguage::English;
    }

    // Static because the initialiser of options calls it while the fixture is still being built.
    static std::string Scratch(std::string_view name) { return Paths::Join(Application::folders().data, name); }

    void Author(const std::string& path, std::string_view text) const {
        Files::WriteText(Paths::Join(options.sourceFolder, path), text);
    }

    // Changes the news text too, so each version has content of its own: "1.0.1" gives "News of
    // 1.0.1". The notice's packageVersion is left alone, so this announces new content and not a
    // new package.
    void Publish(const std::string& version) {
        Author("assets/news.txt", "News of " + version);
        notice.contentVersion = options.version = version;
        content::BuildUpdate(options);
    }

    // The result of Find is used unchecked, so the path must name an object that exists, even
    // where the test expects it to be hidden.
    static bool IsShown(std::string_view path) { return Scene::Find(path)->activeInHierarchy(); }
    static std::string TextOf(std::string_view path) {
        // The qualified call takes TextGraphic's own text() without virtual dispatch to a derived
        // class.
        return Scene::Find(path)->GetComponent<TextGraphic>()->TextGraphic::text();
    }

    content::BuildOptions options{.sourceFolder = Scratch("source"),
                                  .packageFolder = Application::folders().packaged,
                                  .serverFolder = Scratch("server"),
                                  .version = "1.0.0",
                                  .moduleFile = Scratch("module.so"),
                                  .privateKeyFile = Scratch("game.key")};
    loopback::HttpServer server;
    // Must stay declared after server, because members are initialised in order of declaration and
    // this one asks the server for its URL.
    ScriptedNotice notice{.contentUrl = server.Url("/content")};
    std::vector<std::string> customEvents;
};

} // namespace orrin::test
