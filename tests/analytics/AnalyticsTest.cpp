#include <cstdlib>

#include "analytics/base/ADInfoHelper.h"
#include "analytics/base/BrisleSDK.h"
#include "analytics/base/BrisleUtils.h"
#include "analytics/base/LocalStorage.h"
#include "analytics/services/LocalAppAnalytics.h"
#include "analytics/services/LocalAttribution.h"
#include "analytics/vendors/QVRADVendorAppsflyer.h"
#include "analytics/vendors/QVRADVendorFirebase.h"
#include "core/io/FileUtils.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/files/Preferences.h"
#include "engine/base/strings/Text.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using namespace QVR::Brisle::Module;
using namespace Base;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

const Names k_AppAnalyticsOnly = {"GOOGLE_ANALYTICS_SDK"};

class Analytics : public EngineTest {
protected:
    Analytics() {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        AnalyticsServices::SetAppAnalytics(app);
        AnalyticsServices::SetAttribution(attribution);
    }

    void Attach() {
        sender.UnInitialize();
        sender.ExposeFromAndroidVersion(6);
        sender.AttachVendor(std::make_shared<FirebaseVendor::QVRADVendorFirebase>());
        sender.AttachVendor(std::make_shared<AppsflyerVendor::QVRADVendorAppsflyer>("secret", "store"));
        sender.Initialize("game");
    }

    /// Attached, checked and with consent, and nothing recorded.
    void GetReady() {
        Attach();
        sender.SetQVRUserConsent("us", {}, {});
        RunFrames();
        Take(app->record);
        Take(attribution->record);
    }

    /// The calls without their quotes and brackets, and with '*' for the pseudo key.
    static Names Take(CallRecord& record) {
        Names lines = record.TakeLines();
        for (std::string& line : lines) {
            line = Text::Replace(line, R"("brisle_pseudo_key":")" + ADInfoHelper::GetBrisleLifeCycle() + '"', "*");
            std::erase_if(line, [](char c) { return c == '[' || c == ']' || c == '\\'; });
            line = Text::Replace(Text::Replace(line, R"(":")", "='"), "\"", "");
        }
        return lines;
    }

    /// The names of the events that a sign-in at this time of UTC sends to the attribution service.
    std::string SignInAt(DateTime utc) {
        WallClock::SetNow(WallClock::FromUtc(utc));
        sender.SendGeneralEvents("7", "Guest", false);
        RunFrames();
        std::string names;
        for (const std::string& line : Take(attribution->record)) {
            names.append(Text::Split(line, ',')[1]).append(" ");
        }
        return names;
    }

    IBrisleGeneralEventSender& sender = BrisleSDK::GeneralEventSender();
    const std::shared_ptr<LocalAppAnalytics> app = std::make_shared<LocalAppAnalytics>();
    const std::shared_ptr<LocalAttribution> attribution = std::make_shared<LocalAttribution>();
};

TEST_F(Analytics, AFirstDayReachesBothServicesInOrder) {
    Application::device().platform = PlatformKind::Android;
    Application::device().operatingSystem = "Phone 13 API-33";
    Attach();
    sender.SetQVRUserConsent("US", {}, k_AppAnalyticsOnly);
    sender.SendGeneralEvents("7", "", true);
    sender.SendEvent("Game_Start", {{"memory", "2048"}});
    RunFrames();

    EXPECT_THAT(Take(app->record),
                ElementsAre("CheckDependencies", "RequestInstanceId", "CreateDefaultInstance",
                            "SetConsent,{AnalyticsStorage:true,AdStorage:true,AdPersonalization:true,AdUserData:true}",
                            "LogEvent,SIGN_UP,{method='guest}", "LogEvent,ANDROID_6_AND_ABOVE,{*}",
                            "LogEvent,Game_Start,{memory='2048,userid='7,*}", "SetCollectionEnabled,true",
                            "LogEvent,APP_LAUNCH,{ga4f_aiid='local-instance,*}"));
    EXPECT_THAT(
        Take(attribution->record),
        ElementsAre("SetIsDebug,false", "Initialize", "SetCustomerUserId,{g_id='game}",
                    "WaitForTrackingAuthorization,120", "SetConsentForNonGdprUser", "Start",
                    "SendEvent,SIGN_UP,{userid='7,method='guest,*}", "SendEvent,ANDROID_6_AND_ABOVE,{userid='7,*}",
                    "SendEvent,af_complete_registration,{af_registration_method=',userid='7,*}",
                    "SendEvent,APP_LAUNCH,{userid='7,ga4f_aiid='local-instance,*}"));

    const std::string file = Files::ReadText(FileUtils::GetCachePath("LocalServices/Attribution.jsonl"));
    EXPECT_EQ(Text::SplitLines(file).size(), 10);
    EXPECT_EQ(file.find("secret"), file.npos);
    EXPECT_THAT(ADInfoHelper::GetBrisleLifeCycle(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(Analytics, EachServiceGetsItsOwnNamesAndParameters) {
    GetReady();
    sender.SetPlayer(QVRPlayer("7"));
    sender.SendLevelUp("hero", 3);
    sender.SendTutorialComplete("intro", "1", true);
    sender.SendSpendVirtualCurrency("gems", "2", "shop", 1.5, "axe");
    sender.SendAFPurchase("pack", "EUR", "0.99", "1", "t1");
    sender.SendEvent("Story_Skip", {{"chapter", 4}, {"none", {}}});
    sender.SendEvent("Tutorial", {{"step", 5}});
    sender.SendEvent("DAY{0}_RETENTION");
    sender.SendEvent("Mine", {{"userid", "other"}, {"ratio", 0.1}});
    BrisleSDK::SimpleEventSender().SetPlayer(QVRPlayer(""));
    BrisleSDK::SimpleEventSender().SendEvent("Story");
    BrisleSDK::SimpleEventSender().SendEvent("Simple");

    EXPECT_THAT(
        Take(app->record),
        ElementsAre(
            "LogEvent,level_up,{character='hero,level:3,*}", "LogEvent,tutorial_complete,{*}",
            "LogEvent,spend_virtual_currency,{virtual_currency_name='gems,value:1.5,item_name='axe,*,currency='USD}",
            "LogEvent,Story_Skip,{chapter:4,=',userid='7,*}", "LogEvent,Tutorial,{step='5,userid='7,*}",
            "LogEvent,Mine,{userid='7,ratio='0.1,*}", "LogEvent,Story,{*}", "LogEvent,Simple,{userid=',*}"));
    EXPECT_THAT(
        Take(attribution->record),
        ElementsAre("SendEvent,af_tutorial_completion,{af_content='intro,af_tutorial_id='1,af_success='1,userid='7,*}",
                    "SendEvent,Purchase,{af_content_id='pack,af_currency='EUR,af_revenue='0.99,af_quantity='1,"
                    "af_transaction_id='t1,userid='7,*}",
                    "SendEvent,Mine,{userid='7,ratio='0.1,*}", "SendEvent,Simple,{userid=',*}"));
}

TEST_F(Analytics, InTheEuBothFollowTheAnswerForAppAnalytics) {
    Attach();
    RunFrames();
    Take(app->record);
    Take(attribution->record);

    sender.SetQVRUserConsent("EU", Names{"APPSFLYER_SDK", "google_analytics_sdk"}, {});
    EXPECT_THAT(Take(app->record), IsEmpty());
    EXPECT_THAT(Take(attribution->record), IsEmpty());

    sender.SetQVRUserConsent("eu", k_AppAnalyticsOnly, k_AppAnalyticsOnly);
    sender.SendGeneralEvents("7", "Guest", false);
    EXPECT_THAT(Take(app->record), ElementsAre(testing::HasSubstr("AdUserData:true"),
                                               testing::HasSubstr("AdUserData:false"), "LogEvent,APP_LAUNCH,{*}"));
    EXPECT_THAT(Take(attribution->record),
                ElementsAre("SetConsentForGdprUser,true,true", "Start", "SetConsentForGdprUser,false,false",
                            "SendEvent,APP_LAUNCH,{userid='7,*}", testing::_));
}

TEST_F(Analytics, AfterAFailedCheckTheFirstThousandEventsWaitForTheNext) {
    app->dependencyStatus = IAppAnalyticsClient::DependencyStatus::Missing;
    app->delayFrames = 2;
    Attach();
    for (int i = 0; i < 1005; ++i) {
        sender.SendEvent("E" + std::to_string(i));
    }
    app->dependencyStatus = IAppAnalyticsClient::DependencyStatus::Available;
    app->delayFrames = 5;
    Attach();
    RunFrames(3);
    EXPECT_THAT(Take(app->record), ElementsAre("CheckDependencies", "CheckDependencies", "SetCollectionEnabled,true"));

    RunFrames(3);
    const Names lines = Take(app->record);
    ASSERT_EQ(lines.size(), 1002);
    EXPECT_EQ(lines[1000], "LogEvent,E999,{*}");
}

TEST_F(Analytics, LaunchAndRetentionFollowTheCalendarAcrossTheChangeToSummerTime) {
    GetReady();
    // Berlin is one hour ahead of UTC until 29 March, and two hours from then on.
    EXPECT_EQ(SignInAt({2026, 3, 27, 9}), "af_complete_registration APP_LAUNCH ");
    EXPECT_EQ(SignInAt({2026, 3, 27, 22, 59}), "");
    EXPECT_EQ(SignInAt({2026, 3, 27, 23, 30}), "APP_LAUNCH ");
    EXPECT_EQ(SignInAt({2026, 3, 28, 0, 0}), "DAY2_RETENTION ");
    EXPECT_EQ(SignInAt({2026, 3, 28, 12}), "");
    EXPECT_EQ(SignInAt({2026, 3, 29, 21, 30}), "DAY3_RETENTION APP_LAUNCH ");
    EXPECT_EQ(SignInAt({2026, 3, 30, 8}), "DAY4_RETENTION APP_LAUNCH ");
    EXPECT_EQ(SignInAt({2026, 4, 3, 8}), "APP_LAUNCH ");
}

TEST_F(Analytics, LaterDaysInTheEuCountFromTheFirstLoginThatTheDeviceGives) {
    Application::device().platform = PlatformKind::IPhone;
    FileUtils::SaveTextLocal("log.tag.brislesdk.firstLogin.txt", "1767261600"); // 1 January 2026, 10:00 UTC
    GetReady();
    sender.SetQVRUserConsent("EU", {}, k_AppAnalyticsOnly);
    Take(app->record);
    Take(attribution->record);

    EXPECT_EQ(SignInAt({2026, 1, 2, 10}), "APP_LAUNCH DAY2_RETENTION af_complete_registration ");
    WallClock::SetNow(WallClock::FromUtc({2026, 1, 30, 10}));
    sender.SendGeneralEvents("7", "Guest", false);
    EXPECT_THAT(Take(app->record), ElementsAre("LogEvent,APP_LAUNCH,{*}", "LogEvent,DAY2_RETENTION,{*}",
                                               "LogEvent,APP_LAUNCH,{*}", "LogEvent,DAY30_RETENTION,{*}"));
    EXPECT_THAT(Take(attribution->record),
                ElementsAre("SendEvent,APP_LAUNCH,{userid='7,*}", "SendEvent,DAY30_RETENTION,{userid='7,*}"));
}

TEST_F(Analytics, TheLocalServicesFailAndDelayWhenTold) {
    GetReady();
    attribution->losesEvents = true;
    app->instanceId.hasSucceeded = false;
    EXPECT_EQ(SignInAt({2026, 1, 1}), "");
    EXPECT_THAT(Take(app->record), ElementsAre("RequestInstanceId", "LogEvent,APP_LAUNCH,{*}"));

    attribution->losesEvents = false;
    attribution->delayFrames = 2;
    sender.SendEvent("Late");
    RunFrames();
    EXPECT_THAT(Take(attribution->record), IsEmpty());
    RunFrames(2);
    EXPECT_THAT(Take(attribution->record), ElementsAre("SendEvent,Late,{userid='7,*}"));
}

TEST_F(Analytics, OldKeysAreReadAndDamagedValuesDoNoHarm) {
    Preferences::SetInt("old.flag", 1);
    EXPECT_TRUE(LocalStorage::ReadBoolean("qvr.flag"));
    LocalStorage::WriteBoolean("qvr.flag", false);
    EXPECT_FALSE(LocalStorage::ReadBoolean("qvr.flag"));
    EXPECT_EQ(LocalStorage::ReadInt("qvr.flag"), 1);

    int attempts = 0;
    for (int i = 0; i < 5; ++i) {
        BrisleUtils::TryNotifyEvent("done", "times", [&] { return ++attempts < 0; });
    }
    EXPECT_EQ(attempts, 3);

    GetReady();
    Application::device().platform = PlatformKind::Android;
    Application::device().systemProperty = [](std::string_view) { return "soon"; };
    Preferences::SetText("qvr.ad.sdk.primary.launch.date", "yesterday");
    LocalStorage::WriteLong(BrisleUtils::k_FirstLoginKey, INT64_MAX);
    EXPECT_EQ(SignInAt({2026, 1, 1}), "af_complete_registration APP_LAUNCH ");
}

TEST_F(Analytics, TheSystemVersionIsReadFromItsDescription) {
    Application::device().operatingSystem = "Phone  9 API-x API-23 12.4";
    EXPECT_TRUE(BrisleUtils::IsAndroidOSVersionAbove(6));
    EXPECT_FALSE(BrisleUtils::IsAndroidOSVersionAbove(7));
    EXPECT_FALSE(BrisleUtils::IsAndroidOSVersionAbove(12));
    EXPECT_THROW(BrisleUtils::AndroidVersionMapAPI(12), IndexOutOfRangeError);
    EXPECT_TRUE(BrisleUtils::IsIOSOSVersionAbove(12));
    EXPECT_FALSE(BrisleUtils::IsIOSOSVersionAbove(13));
}

} // namespace
} // namespace orrin::test
