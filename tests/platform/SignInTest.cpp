/*
 * Walks the first stage through its whole course: agreements, sign-in, and the notice with the
 * servers and versions, up to the entry into the next stage. Tests script the platform's answers
 * or the server's before the start, or cause a session error after it, and then wait for a screen
 * or for the stage to be left. They judge by the recorded calls and by what the manager reports
 * afterwards. Many also check what must not happen twice, or not at all once a wrapper has been
 * released.
 */
#include "PlatformFixture.h"
#include "core/app/AppConst.h"
#include "core/logging/LOG.h"
#include "core/settings/LanguageController.h"
#include "engine/base/threads/ManualResetEvent.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/Scene.h"
#include "platform/account/ThirdPlatformAccountProfileHelper.h"
#include "platform/agreements/AgreementSigningV2UIHelper.h"
#include "platform/local/LocalCrashReporter.h"
#include "ui/widgets/UIGraphicButton.h"

namespace orrin::test {
namespace {

using SessionFault = LocalPlatformScript::SessionFault;
using testing::AllOf;

constexpr const char* k_StateFile = "LocalServices/PlatformState.json";
// The first start must write exactly this text, and the second start begins from it. One constant
// for both keeps the two tests talking about the same state.
constexpr const char* k_StateAfterFirstStart =
    R"({"guestId":"77","sessionUserId":"77","hasSigned":true,"agree":["GOOGLE_ANALYTICS_SDK"],"disagree":[],)"
    R"("orderCount":0})";

using SignIn = PlatformFixture;

TEST_F(SignIn, FirstStartWaitsForTheAgreementsThenSignsInAndFetchesTheNotice) {
    Package("LocalPlatform.json", R"({"waitsForPlayer": true, "guestId": "77", "agree": ["GOOGLE_ANALYTICS_SDK"]})");
    const auto crashes = std::make_shared<LocalCrashReporter>();
    PlatformServices::SetCrashReporter(crashes);
    LoadStartScene();
    AwaitScreen("AgreementSigning");
    // Nothing may move on while the screen waits, however many frames pass: no user and no request
    // to the server yet.
    RunFrames(30);
    EXPECT_EQ(manager().GetSDKUserId(), "");
    EXPECT_THAT(server.requests(), IsEmpty());

    local().ConfirmScreen();
    AwaitHotFixStage();
    // The whole list is compared in order: the agreement screen has to come before the
    // configuration is loaded and before the login.
    EXPECT_THAT(
        local().record.TakeLines(),
        ElementsAre(R"(["Initialize"])", R"(["SetIntentModel",1])", R"(["PrepareUI","SlateGrey",false])",
                    R"(["StartDiagnosis"])", R"(["ShowScreen","AgreementSigning"])",
                    R"(["LoadAppConf","server_config"])", R"(["QuickLogin"])", R"(["PushDiagnosis","appconf",true])",
                    R"(["EndDiagnosis"])", R"(["SetGameSupportMultipleRoles",false])", R"(["EndDiagnosis"])"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(AppConst::HotFixRemoteUrl(), "https://content");
    EXPECT_THAT(SDKUtil::GetLoginServerUrls(), ElementsAre("live:1"));
    // The query is appended as it stands; the blank is not encoded.
    EXPECT_EQ(SDKUtil::GetHttpRequestUrl("a=b c"), "https://live/?a=b c");
    EXPECT_TRUE(SDKUtil::InWhiteList(Lines{"7", "77"}));
    // Ids are compared whole, so "7" does not admit user "77".
    EXPECT_FALSE(SDKUtil::InWhiteList(Lines{"7"}));
    EXPECT_THAT(crashes->record.TakeLines(), ElementsAre(R"(["SetUserId","77"])"));
    EXPECT_THAT(appAnalytics->record.TakeLines(),
                AllOf(Contains(R"(["SetUserId","77"])"), Contains(HasSubstr("Game_Start")),
                      Contains(AllOf(HasSubstr("SDKCore_OnExit"), HasSubstr(R"("userid":"77")")))));
    EXPECT_EQ(FileUtils::ReadTextLocal(k_StateFile), k_StateAfterFirstStart);
}

TEST_F(SignIn, SecondStartAsksNothing) {
    FileUtils::SaveTextLocal(k_StateFile, k_StateAfterFirstStart);
    // With this set, any screen would hold up the start. Reaching the next stage already shows
    // that none was opened.
    script().waitsForPlayer = true;
    Start();
    EXPECT_EQ(manager().GetSDKUserId(), "77");
    EXPECT_FALSE(PlatformServices::tamrin()->GetPreparedAccountModule()->currentSession()->isAccountNewlyCreated);
    EXPECT_THAT(local().record.TakeLines(), Not(Contains(HasSubstr("ShowScreen"))));
}

// The wait inside Start is the check: it fails if one of these errors keeps the stage from being
// left.
TEST_F(SignIn, ErrorsBeforeTheSignInDoNotStopTheStart) {
    script().initializeError = script().signingError = "E";
    script().appConfFails = true;
    script().delayFrames = 3;
    Start();
}

// The user id tells the cases apart. It is empty before any sign-in, and the event is sent with an
// empty id; it has no value after a refusal, and the event is dropped.
TEST_F(SignIn, CustomEventsAreDroppedOnlyWhileARefusedSignInIsPending) {
    script().waitsForPlayer = true;
    script().refusedLogins = 1;
    script().guestId = "77";
    LoadStartScene();
    AwaitScreen("AgreementSigning");
    SDKUtil::SendCustomEvent("before");
    local().ConfirmScreen();
    AwaitScreen("LoginFailure");
    EXPECT_EQ(manager().GetSDKUserId(), std::nullopt);
    SDKUtil::SendCustomEvent("during");
    local().ConfirmScreen();
    AwaitHotFixStage();
    // Two keys with the same value must both arrive, with the user id added to them.
    SDKUtil::SendCustomEvent("after", {{"a", "same"}, {"b", "same"}});
    SDKUtil::SendOnBattleWin("3-1");
    EXPECT_THAT(appAnalytics->record.TakeLines(),
                AllOf(Contains(HasSubstr(R"("before",{"userid":"")")), Not(Contains(HasSubstr("during"))),
                      Contains(HasSubstr(R"("after",{"a":"same","b":"same","userid":"77")")),
                      Contains(AllOf(HasSubstr("Battle_Win"), HasSubstr(R"("mission":"3-1")")))));
}

// Some events carry their number as text and others as a number, for example "1" for a story but 2
// for a skipped one. The service sees the difference, so it must stay.
TEST_F(SignIn, TheGamesEventsReachTheServiceUnderTheirNames) {
    Start();
    appAnalytics->record.TakeLines();
    SDKUtil::SendOnTiggerSectionStory(1);
    SDKUtil::SendOnSkipStory(2);
    SDKUtil::SendTutorialStep(3);
    SDKUtil::SendOnSkipTutorial(4);
    SDKUtil::SendOnPVPLose("9");
    // Without a group id there is only the error; the seven lines expected below come from the
    // other seven calls.
    wrapper().AFJoinGroup("");
    wrapper().AFJoinGroup("g");
    wrapper().EarnVirtualCurrency("gems", 2.5);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("AFJoinGroup: groupId is null or empty!"));
    EXPECT_THAT(appAnalytics->record.TakeLines(),
                ElementsAre(HasSubstr(R"("Story",{"chapter":"1")"), HasSubstr(R"("Story_Skip",{"chapter":2)"),
                            HasSubstr(R"("Tutorial",{"step":"3")"), HasSubstr(R"("Tutorial_Skip",{"step":4)"),
                            HasSubstr(R"("PVP_Lose",{"opponent":"9")"), HasSubstr(R"("join_group",{"group_id":"g")"),
                            HasSubstr(R"("earn_virtual_currency",{"virtual_currency_name":"gems","value":2.5)")));
}

// The cases build on each other. Switching leads from 77 to another account and the next error
// leads back to 77; the second switch finds the same account 2000001 again instead of making a new
// one.
TEST_F(SignIn, SessionErrorsLeadBackToTheFirstStage) {
    script().guestId = "77";
    Start();
    const struct {
        const char* name;
        std::function<void()> cause;
        const char* userAfterwards;
    } cases[] = {
        {"switch", [] { wrapper().ShowSwitchAccountPanel(); }, "2000001"},
        {"override", [] { wrapper().OnSessionOverride(); }, "77"},
        {"switch again", [] { wrapper().ShowSwitchAccountPanel(); }, "2000001"},
        {"expired", [] { wrapper().ShowReLoginPanel(SDKReloginType::Expire); }, "77"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A weak pointer, so that the test itself does not keep the old wrapper alive. It must be
        // gone once the new start is through.
        const std::weak_ptr<SDKWrapperBase> previous = manager().CurSDKWrapper();
        // Set back so that the check below counts only the notice fetched by this restart.
        notices = 0;
        test.cause();
        AwaitHotFixStage();
        EXPECT_TRUE(previous.expired());
        EXPECT_EQ(notices, 1);
        EXPECT_EQ(manager().GetSDKUserId(), test.userAfterwards);
        EXPECT_THAT(local().record.TakeLines(), Contains(R"(["Uninitialize"])"));
    }
    EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(SignIn, InvalidationBeforeTheNoticeStartsOverAndLeavesTheStageOnce) {
    script().sessionFault = SessionFault::Invalidate;
    const auto mayAnswer = std::make_shared<ManualResetEvent>();
    // The answer is held back until the start has begun anew, so the invalidation surely comes
    // before the notice. The handler shares the event because it can outlive this function.
    server.Handle(k_NoticePath, [mayAnswer](const auto&) {
        mayAnswer->Wait();
        return loopback::HttpServer::Answer{.body = k_Notice};
    });
    LoadStartScene();
    // Only an expectation, since an assertion would leave the test here with the handler still
    // waiting for the event. The second product load is the sign that the start was repeated.
    EXPECT_TRUE(RunUntil([this] { return productLoads == 2; }));
    mayAnswer->Set();
    AwaitHotFixStage();
    // More frames give a leftover of the first attempt the time to show itself as a second notice
    // or a second entry.
    RunFrames(60);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(hotFixEntries, 1);
    EXPECT_THAT(local().record.TakeLines(), Contains(R"(["ClearLoginSession"])"));
    EXPECT_THAT(appAnalytics->record.TakeLines(), Contains(HasSubstr("SDKCore_CustomInPackRuntime_Finish")).Times(1));
}

TEST_F(SignIn, OnlyAGeneralBanQuitsAndOnlyOnceConfirmed) {
    script().sessionFault = SessionFault::Ban;
    // A ban met while switching accounts shows no screen, and the start runs through.
    script().banScenario = QVRLoginScenario::Switching;
    Start();
    EXPECT_THAT(local().record.TakeLines(), Not(Contains(HasSubstr("Banned"))));

    // The assignment replaces the whole script, so the ban scenario set above is back at its
    // default.
    script() = {.waitsForPlayer = true, .sessionFault = SessionFault::Ban};
    Core::SetCurStep(CoreType::SDK);
    AwaitScreen("Banned");
    EXPECT_FALSE(Application::isQuitRequested());
    local().ConfirmScreen();
    RunFrames();
    EXPECT_TRUE(Application::isQuitRequested());
}

// Unlike an expired session, a kick does not start over: it asks to quit within the call and
// leaves the stored user in place.
TEST_F(SignIn, KickQuitsAndKeepsTheSession) {
    Start();
    wrapper().ShowReLoginPanel(SDKReloginType::Kick);
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_NE(local().state.sessionUserId, "");
}

TEST_F(SignIn, OperationsThatComeTooEarlyLogAnError) {
    const auto early = std::make_shared<SDKWrapper>();
    early->ShowAccountManager();
    early->ShowSwitchAccountPanel();
    early->ShowReLoginPanel(SDKReloginType::Expire);
    early->ShowCustomerServicePanel();
    early->OnClickAgreementFromGame();
    early->DownloadConfig();
    EXPECT_EQ(early->GetAgreementText() + early->GetUDID(), "");
    EXPECT_EQ(early->GetForceUpdateVersion(), "0.0.0");
    // Nine calls give eight errors, so not every call logs one. Those that return something fall
    // back to an empty text or to version 0.0.0.
    EXPECT_EQ(console.TakeErrors().size(), 8);
}

TEST_F(SignIn, AReleasedWrapperIgnoresTheAnswersThatStillCome) {
    script().waitsForPlayer = true;
    script().refusedLogins = 1;
    // Having signed already skips the agreements, so the refused login is the first screen to
    // appear.
    local().state.hasSigned = true;
    LoadStartScene();
    AwaitScreen("LoginFailure");
    manager().Release();
    // The confirmation would normally lead to another login. Its answer comes after the release
    // and must change neither the user nor the products.
    local().ConfirmScreen();
    RunFrames(10);
    EXPECT_EQ(manager().GetSDKUserId(), std::nullopt);
    EXPECT_EQ(productLoads, 0);
}

TEST_F(SignIn, AccountScreensAndVirtualProfiles) {
    Start();
    local().record.TakeLines();
    manager().ShowAccountManager();
    EXPECT_THAT(local().record.TakeLines(),
                ElementsAre(R"(["SetHideBindingTypeIcon",false])", R"(["SetIsShowLoggedInDevice",true])",
                            R"(["SetIsShowClosingAccount",true])", R"(["ShowScreen","Profile"])"));

    Lines answers;
    for (const char* token : {"t", ""}) {
        script().virtualToken = token;
        // The name of the result and the token are joined, so "Successt" is Success with the token
        // "t". An empty token counts as an error.
        ThirdPlatformAccountProfileHelper::GetGooglePlayProfileVirtual(
            [&](auto result, const auto& profile) { answers.push_back(EnumName(result) + profile.token); });
        RunFrames();
    }
    EXPECT_THAT(answers, ElementsAre("Successt", "Error"));
}

// Stands in for a platform without an SDK: it has no user id, no configuration and no servers, so
// the manager has to fall back on packaged data. It keeps the last error it was handed.
struct WrapperWithoutSDK final : SDKWrapperBase {
    orrin::SDKType SDKType() const override { return SDKType::None; }
    std::string UIRoot() const override { return {}; }
    std::optional<std::string> CurStepTip() const override { return {}; }
    std::optional<std::string> GetUserId() const override { return {}; }
    void DownloadConfig() override {}
    bool IsConfigDownload() const override { return false; }
    bool GetGameMaintenance(std::string&, std::string&, std::string&, int64_t&, Texts&) const override { return false; }
    bool GetServerCloseedInfo(std::string&, std::string&, Texts&) const override { return false; }
    std::string GetSocialUrl() const override { return {}; }
    std::string GetStoreUrl() const override { return {}; }
    std::string GetSvnRevision() const override { return {}; }
    Texts GetServerList() const override { return {}; }
    std::string GetHttpServerURL() const override { return {}; }
    void LogError(std::string_view str) override { reported = str; }

    std::string reported;
};

TEST_F(SignIn, WithoutAnSDKThePackagedServerListServes) {
    // Splitting at the commas gives three entries. Blanks and line ends around them are removed,
    // but the empty last entry stays, and the first also serves as the HTTP server.
    Package("localServerList.txt", " a:1 , b:2\n,");
    const auto none = std::make_shared<WrapperWithoutSDK>();
    // The factory has to be set before Start, which creates the wrapper.
    manager().SetWrapperFactory([none] { return none; });
    Start();
    SDKUtil::SetUserID("5");
    EXPECT_THAT(manager().loginServerUrls, ElementsAre("a:1", "b:2", ""));
    EXPECT_EQ(manager().httpServerUrl, "a:1");
    // The wrapper knows no user, so the id that was set by hand is used.
    EXPECT_EQ(SDKUtil::GetSDKUserID(), "5");
    EXPECT_TRUE(SDKUtil::InWhiteList({}));

    LOG::EXCEPTION(Error("boom"));
    EXPECT_THAT(none->reported, HasSubstr("boom"));
    console.TakeErrors();
}

using Agreements = PlatformFixture;

// The agreements can be opened again from the settings. The new choice may reach analytics only
// when signing returned no error, so the pass with "E" expects no line and the other exactly one.
TEST_F(Agreements, SettingsHandTheConsentOnOnlyWithoutAnError) {
    Start();
    script() = {.region = "eu", .agree = {}, .disagree = {"GOOGLE_ANALYTICS_SDK"}};
    for (const std::string error : {"E", ""}) {
        script().signingError = error;
        // Drops the lines of the start and of the previous pass, which would otherwise be counted
        // too.
        appAnalytics->record.TakeLines();
        wrapper().OnClickAgreementFromGame();
        RunFrames(3);
        EXPECT_THAT(appAnalytics->record.TakeLines(),
                    Contains(HasSubstr(R"("AnalyticsStorage":false)")).Times(error.empty() ? 1 : 0));
    }
}

TEST_F(Agreements, HelperFiltersTheSubscriptionPageAndFindsDialogsByTheme) {
    Start();
    const auto helper = AgreementSigningV2UIHelper::SharedInstance();
    // Only types 2 and 3 belong on the subscription page, and they keep their order, hence "bd".
    script().agreements = {{0, "a", ""}, {2, "b", ""}, {4, "c", ""}, {3, "d", ""}};
    std::string names;
    helper->GetAgreementsOnSubscriptionPage([&](const std::vector<QVRAgreement>& agreements) {
        for (const QVRAgreement& agreement : agreements) {
            names += agreement.LocalizedName;
        }
    });
    RunFrames();
    EXPECT_EQ(names, "bd");

    SDKWrapper::IsPortrait = true;
    helper->parentUIName = "Settings";
    helper->signedEntranceInSettingBg = SceneObject::Create("Settings");
    helper->SetStandardUIAgreementEntrance({});
    EXPECT_TRUE(helper->FindGameObject("SignedAgreementsEntrance")->activeSelf());
    EXPECT_FALSE(helper->FindGameObject("AgreementSigning"));
    // The name looked for is put together from the dialog, the orientation and the theme. When
    // nothing bears it the result is null, and the error tells which parent was searched.
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("##BaseUIHelper##can not find AgreementSigningPortraitSlateGrey, parentUI:Settings"));
}

// Fetches the notice again after a finished start, with an answer chosen by the test. The dialog
// is looked up in the loaded scene, so Start has to come first.
class Notices : public PlatformFixture {
protected:
    static bool IsDialogUp() { return Scene::Find("UIHotfixDialogForm")->activeSelf(); }
    // Calls a copy of the handler, so the running function stays alive even if the click replaces
    // or clears the button's own.
    static void Retry() { std::function(Scene::Find("Buttons/Left")->GetComponent<UIGraphicButton>()->onClick)(); }

    void Answer(int status, const std::string& body) {
        // Captures copies, since the handler is called long after the arguments are gone.
        server.Handle(k_NoticePath, [=](const auto&) { return loopback::HttpServer::Answer{status, body}; });
    }

    void Fetch(int status, const std::string& body) {
        Answer(status, body);
        notices = 0;
        manager().DownloadConfig();
        // A fetch ends in one of two ways, with a notice or with the dialog. The dialog has to be
        // closed beforehand, or the wait would be over at once.
        ASSERT_TRUE(RunUntil([this] { return notices > 0 || IsDialogUp(); }));
    }
};

TEST_F(Notices, BadAnswersGiveTheRetryDialogAndKeepTheLastNotice) {
    Start();
    // The answers are empty, not JSON, of the wrong shape, a server error, a 404 without the
    // section "test", or longer than allowed. The last is the valid notice with blanks behind it,
    // so only its length can be the reason to refuse it.
    const std::pair<int, std::string> answers[] = {{200, ""},
                                                   {200, "null"},
                                                   {200, "<html>"},
                                                   {200, R"({"test": 5})"},
                                                   {503, ""},
                                                   {404, R"({"android": {}})"},
                                                   {200, k_Notice + std::string(k_MaxNoticeBytes, ' ')}};
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(fmt::format("{} {}", status, body.substr(0, 20)));
        Fetch(status, body);
        ASSERT_TRUE(IsDialogUp());
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("SDK_配置下载异常：")));
        // A refused answer must not wipe what the last good notice had set.
        EXPECT_EQ(manager().GetHotFixUrl(), "https://content");

        // The server has to give the good answer before the retry is clicked, because the click
        // starts the next download.
        Answer(200, k_Notice);
        Retry();
        EXPECT_FALSE(IsDialogUp());
        ASSERT_TRUE(RunUntil([this] { return notices == 1; }));
    }

    // The status alone does not decide. A 404 with the section "test" is accepted, and so is a 200
    // without it, which counts as an empty notice: the version falls back to 0.0.0 and the server
    // list is cleared.
    Fetch(404, R"({"test": {"version": "2.0"}})");
    EXPECT_EQ(manager().GetForceUpdateVersion(), "2.0");
    Fetch(200, R"({"android": {"version": "3.0"}})");
    EXPECT_EQ(manager().GetForceUpdateVersion(), "0.0.0");
    EXPECT_THAT(manager().loginServerUrls, IsEmpty());
}

TEST_F(Notices, RetryOfAReleasedWrapperOnlyClosesTheDialog) {
    Start();
    Fetch(200, "");
    console.TakeErrors();
    manager().Release();
    // Drops the lines recorded so far, so any line found after the click would come from a
    // download that should not have begun.
    appAnalytics->record.TakeLines();
    Retry();
    EXPECT_FALSE(IsDialogUp());
    EXPECT_THAT(appAnalytics->record.TakeLines(), IsEmpty());
}

TEST_F(Notices, ASecondDownloadReplacesTheFirst) {
    Start();
    manager().DownloadConfig();
    Fetch(200, k_Notice);
    Fetch(200, k_Notice);
    // Four downloads were begun, one by the start and three here. The one replaced while under way
    // must not report a finish, which leaves three.
    EXPECT_THAT(appAnalytics->record.TakeLines(), Contains(HasSubstr("SDK_Download_Config_Finish")).Times(3));
}

// The review version equals the packaged 1.0.0, so the login servers come from the review section
// while the hotfix address stays the live one. Japanese gets the English text even though a
// Japanese one is there.
TEST_F(Notices, QueriesFollowLanguageReviewAndTime) {
    constexpr const char* notice = R"({"test": {"reviewVersion": "1.0.0", "isMaintenance": 1, "timeStart": 1000,
        "timeEnd": 2000, "whiteUids": ["9"], "serverInfo": {"hotfixUrl": "live"},
        "reviewServerInfo": {"serverList": ["review:1"], "hotfixUrl": "review"}, "lanCN": {"forceUpdate": "CN"},
        "lanTW": {"forceUpdate": "TW"}, "lanEN": {"forceUpdate": "EN"}, "lanJP": {"forceUpdate": "JP"}}})";
    Start();
    for (const auto& [language, text] : {std::pair(SystemLanguage::Chinese, "CN"),
                                         {SystemLanguage::ChineseTraditional, "TW"},
                                         {SystemLanguage::Japanese, "EN"}}) {
        LanguageController::Instance().SetLanguage(language);
        Fetch(200, notice);
        EXPECT_EQ(manager().GetForceUpdateMessage(), text);
    }
    EXPECT_THAT(manager().loginServerUrls, ElementsAre("review:1"));
    EXPECT_EQ(manager().GetHotFixUrl(), "live");

    // The time left counts only inside the window from 1000 to 2000, its start included: at 1500
    // it is 2000 - 1500 = 500, and at 900 or 2100 it is 0.
    for (const auto& [now, expected] : {std::pair(900, 0), {1000, 1000}, {1500, 500}, {2100, 0}}) {
        WallClock::SetNow(WallClock::Instant(std::chrono::seconds(now)));
        std::string unused;
        // Starting from -1 shows that an expected 0 was really written.
        int64_t timeLeft = -1;
        Lines whiteUids;
        // Maintenance is reported at all four times; the window affects only the time left.
        EXPECT_TRUE(manager().GetMaintenance(unused, unused, unused, timeLeft, whiteUids));
        EXPECT_EQ(timeLeft, expected);
        EXPECT_THAT(whiteUids, ElementsAre("9"));
    }
}

} // namespace
} // namespace orrin::test
