/*
 * Sets up a start of the application against a local server and a scripted platform, so that tests
 * can follow it from the first stage to the next. The constructor packages the files, puts the
 * notice on the server and registers the services, all of which the start reads, so a test changes
 * the script or the files before calling Start. Afterwards the platform's events are found in the
 * counters and in payResults, and its calls in the services' records.
 */
#pragma once

#include <fmt/format.h>

#include "analytics/services/LocalAppAnalytics.h"
#include "analytics/services/LocalAttribution.h"
#include "core/app/Core.h"
#include "core/events/EventManager.h"
#include "core/io/FileUtils.h"
#include "engine/base/files/Files.h"
#include "loopback/HttpServer.h"
#include "platform/SDKCore.h"
#include "platform/SDKUtil.h"
#include "platform/SDKWrapper.h"
#include "platform/local/LocalPlatform.h"
#include "startup/Framework.h"
#include "support/EngineTest.h"
#include "support/StartScene.h"

namespace orrin::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Lines = std::vector<std::string>;

/// The sample's start scene with the first stage, the local SDK and a TLS server that has the notice. It writes down
/// the platform's events.
class PlatformFixture : public EngineTest, public IEventSink {
protected:
    static constexpr const char* k_NoticePath = "/orig-vey/message/QD/notice.json";
    static constexpr const char* k_Notice = R"({"test": {"serverInfo":
        {"serverList": ["live:1"], "hotfixUrl": "https://content", "httpServerURL": "https://live"}}})";

    PlatformFixture() {
        // The port is known by now, since members are set up before the constructor's body runs.
        // The doubled braces are literal ones for the formatter.
        Package("Settings.json", fmt::format(R"({{"contentHost": "127.0.0.1:{}", "gameId": "g"}})", server.port()));
        Package("version.json", R"({"version": "1.0.0", "bundleVersion": "1.0.0"})");
        Package("inpack.json", "{}");
        Package("resources/HotFixTexts.json", Files::ReadText(SAMPLE_PACKAGE "/resources/HotFixTexts.json"));
        server.TrustInThisProcess();
        server.Serve(k_NoticePath, k_Notice);
        AnalyticsServices::SetAppAnalytics(appAnalytics);
        AnalyticsServices::SetAttribution(attribution);

        RegisterFrameworkTypes();
        // Only the SDK stage is real. Any other stage does nothing but count its entry, so the
        // start comes to rest there and a test can wait for it.
        Core::SetStageFactory([this](CoreType type) -> std::unique_ptr<CoreBase> {
            if (type == CoreType::SDK) {
                return std::make_unique<SDKCore>();
            }
            return std::make_unique<CountingStage>(hotFixEntries);
        });
        EventExtention::SubscribeEvents(this, {StaticEventID::SDK_PrimaryConfigLoadSuccess,
                                               StaticEventID::SDK_PayResult, StaticEventID::SDK_ProductsLoaded});
    }

    static void Package(std::string_view name, std::string_view text) {
        const std::string path = FileUtils::GetStreamingAssetsPath(name);
        Files::CreateFolderOf(path);
        Files::WriteText(path, text);
    }

    static LocalPlatform& local() { return LocalPlatform::Instance(); }
    static LocalPlatformScript& script() { return local().script; }
    static SDKManager& manager() { return SDKManager::Instance(); }
    // Session errors replace the wrapper, so it is looked up anew on each call and should not be
    // kept. The cast throws if a test has installed another kind of wrapper.
    static SDKWrapper& wrapper() { return dynamic_cast<SDKWrapper&>(Deref(manager().CurSDKWrapper())); }

    void Start() {
        LoadStartScene();
        AwaitHotFixStage();
    }

    void AwaitHotFixStage() {
        // The count is taken when the wait begins, so only a later entry ends it: after a first
        // start it waits for the second. Call it right after the cause, before any frame could
        // already have entered the stage.
        ASSERT_TRUE(RunUntil([this, before = hotFixEntries] { return hotFixEntries > before; }));
    }

    static void AwaitScreen(std::string_view name) {
        ASSERT_TRUE(RunUntil([name] { return local().openScreen() == name; })) << name;
    }

    bool OnEvent(uint32_t id, EventContextBase* context) override {
        if (id == StaticEventID::SDK_PayResult) {
            // Results are strung together, such as "Success(gems_100,)", so that one comparison
            // shows their number, order and contents.
            const auto& result = EventContext<PayResultType, std::string, std::string>::From(context);
            payResults += fmt::format("{}({},{})", EnumName(result.arg1), result.arg2, result.arg3);
        } else {
            // Whatever is neither a payment nor a product load counts as a notice. An event added
            // to the subscriptions needs its own branch here.
            ++(id == StaticEventID::SDK_ProductsLoaded ? productLoads : notices);
        }
        return true;
    }

    loopback::HttpServer server{{.tls = true}};
    std::shared_ptr<LocalAppAnalytics> appAnalytics = std::make_shared<LocalAppAnalytics>();
    std::shared_ptr<LocalAttribution> attribution = std::make_shared<LocalAttribution>();
    int hotFixEntries = 0;
    int notices = 0;
    int productLoads = 0;
    std::string payResults;

private:
    struct CountingStage final : CoreBase {
        explicit CountingStage(int& counter) : entries(counter) {}

        void OnEnter() override { ++entries; }
        void OnUpdate() override {}
        void OnLateUpdate() override {}
        void OnExit() override {}

        // The counter belongs to the fixture, so the count goes on when a stage is created anew.
        int& entries;
    };
};

} // namespace orrin::test
