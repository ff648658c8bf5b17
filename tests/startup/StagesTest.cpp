/*
 * Runs the start of the game from the first scene to the module's main loop, against a loopback
 * server and a notice that each test sets up. The test module logs its life cycle as warnings,
 * which is how a test sees that the game was entered, and dialogs are answered by real taps on the
 * screen. Setting the step back to SDK starts another pass in the same process, for what has to
 * hold after a new sign-in. Published versions, faults and notices must be in place before the
 * pass that should meet them.
 */
#include "StartupFixture.h"
#include "core/app/Core.h"
#include "core/io/FileUtils.h"
#include "core/settings/LocalSaveDataManager.h"
#include "core/settings/LocalSaveRecords.h"
#include "core/util/Util.h"
#include "engine/assets/ModuleSignature.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/host/FrameLoop.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Zip.h"
#include "startup/launch/HotUpdateDll.h"
#include "startup/screens/EnterGameLoadingProgerss.h"
#include "startup/screens/HotFixTexts.h"
#include "startup/screens/MaintenanceController.h"
#include "startup/versions/HotfixUtil.h"
#include "startup/versions/VersionMgr.h"
#include "support/Gestures.h"
#include "support/GlTest.h"
#include "support/Publish.h"
#include "ui/widgets/UIGraphicButton.h"

namespace orrin::test {
namespace {

using loopback::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* k_Dialog = "UIHotfixDialogForm";
constexpr const char* k_Maintenance = "UIMaintenanceDialogForm";

class Startup : public StartupFixture {
protected:
    /// Runs until the module has entered its main loop.
    bool ReachesGame() {
        const bool entered = RunUntil([this] {
            std::ranges::copy(console.TakeWarnings(), std::back_inserter(told));
            // Compares with the entries already seen, so that a second call waits for another
            // entry and does not accept the first one again.
            return std::ranges::count(told, "enter") > m_Entries;
        });
        ++m_Entries;
        return entered;
    }

    // Also accepts a dialog that is already open.
    static std::string NextDialog() {
        EXPECT_TRUE(RunUntil([] { return IsShown(k_Dialog); }));
        return TextOf("UIHotfixDialogForm/Panel/Content");
    }

    /// Taps the dialog's only button.
    static void Confirm() {
        // Fails unless exactly one of the two buttons is shown.
        EXPECT_NE(IsShown("Buttons/Left"), IsShown("Buttons/Right"));
        // Clears the click cooldown shared by all buttons, which could otherwise swallow a tap
        // that follows soon after another.
        UIGraphicButton::GlobalClickCD = 0;
        RunFrames();
        const Ref<SceneObject> button = Scene::Find(IsShown("Buttons/Left") ? "Buttons/Left" : "Buttons/Right");
        const Ref<Camera> camera = Scene::Find("UICamera")->GetComponent<Camera>();
        const float2 position(camera->WorldToScreenPoint(button->transform()->position()));
        Tap(position);
    }

    // The signature is made over the genuine module, whatever image is passed. A damaged image
    // thus carries a signature that does not fit it. The record is kept in a member, so the
    // returned reference holds until the next call.
    HotUpdateAssemblys& MakeRecord(Bytes image, const std::string& keyFile) {
        m_Record = MakeAsset<HotUpdateAssemblys>();
        m_Record->MD5 = "first";
        m_Record->Signature = ModuleSignature::Sign(Files::ReadText(keyFile), Files::ReadBytes(TEST_MODULE));
        m_Record->HotUpdateDll = MakeAsset<TextAsset>(std::move(image));
        m_Record->HotUpdateDll->SetName("Game.dll");
        return *m_Record;
    }

    std::vector<std::string> told;

private:
    int m_Entries = 0;
    AssetRef<HotUpdateAssemblys> m_Record;
};

TEST_F(Startup, PassesAllStagesAndAgainAfterANewSignIn) {
    LoadStartScene();
    ASSERT_TRUE(ReachesGame());
    EXPECT_EQ(TextOf("UILoadingForm/Version"), "ID 42  Version 1.0.0");
    // The package is up to date, so the server is not asked for anything and no version file is
    // written.
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(FileUtils::CheckHasFile("version.json"));

    Core::ApplicationPause();
    Core::ApplicationResume();
    Core::SetCurStep(CoreType::SDK);
    ASSERT_TRUE(ReachesGame());
    // Compares without regard to order, but the doubled entries must be there twice.
    EXPECT_THAT(told, testing::IsSupersetOf({"initialiser", "pre-loading", "pre-loaded", "enter", "pause", "resume",
                                             "exit", "pre-loading", "pre-loaded", "enter"}));
    // A new sign-in enters the module again but does not load it again.
    EXPECT_EQ(std::ranges::count(told, "initialiser"), 1);
}

TEST_F(Startup, EveryExitOfTheGameEmptiesTheBusAndAQuitSavesTheSettings) {
    struct Sink : IEventSink {
        bool OnEvent(uint32_t, EventContextBase*) override { return true; }
    } sink;
    LoadStartScene();
    ASSERT_TRUE(ReachesGame());
    for (int exits = 0; exits < 2; ++exits) {
        EventManager::Instance().Subscribe(&sink, StaticEventID::MapLODChange);
        Core::SetCurStep(CoreType::SDK);
        ASSERT_TRUE(ReachesGame());
        // Nothing is left to unsubscribe, because the exit dropped the sink. It lives on this
        // test's stack, so a bus that kept it would later call a dead object. The second round
        // shows that a later exit does the same.
        EXPECT_FALSE(EventManager::Instance().Unsubscribe(&sink, StaticEventID::MapLODChange));
    }

    const auto settings = LocalSaveDataManager::Instance().GetDeviceData<UserSettingLocalData>("Settings");
    settings->SetMusicVolume(40);
    FrameLoop::Shutdown();
    EXPECT_THAT(Files::ReadText(settings->SavePath()), HasSubstr(R"("MusicVolume":40)"));
}

TEST_F(Startup, HotFixIsRecordedOnlyAfterEveryRetryHasWorked) {
    Publish("1.0.1");
    // The line break at the end must not count as part of the version.
    FileUtils::SaveTextLocal("RemoteVersion.txt", "1.0.1\n");
    // Fails the catalogue's first download only, so the retry below gets through to the offer.
    server.AddFault("/content/catalog_1_0_1.zip", {.kind = Fault::Kind::Status});
    LoadStartScene();
    EXPECT_EQ(NextDialog(), PreGameText("DownloadFailed"));
    Confirm();
    EXPECT_THAT(NextDialog(), HasSubstr("new content to download"));

    // With the server's folder gone the content itself cannot be fetched, although the catalogue
    // has already arrived.
    Files::Move(options.serverFolder, Scratch("away"));
    Confirm();
    EXPECT_EQ(NextDialog(), PreGameText("DownloadFailed"));
    // The new version must not be recorded while its content is missing, or the next start would
    // take the update as done.
    EXPECT_EQ(VersionMgr::GetCurVersion(), "1.0.0");

    Files::Move(Scratch("away"), options.serverFolder);
    Confirm();
    ASSERT_TRUE(ReachesGame());
    EXPECT_EQ(LoadNow<TextAsset>("news")->text(), "News of 1.0.1");
    EXPECT_FALSE(HotfixUtil::NeedHotfixNow());
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("DLC_DownloadError!"), HasSubstr("404")));
}

TEST_F(Startup, EachHotFixOfALaunchTellsOfEachStepAndOfTheNewCatalogue) {
    const auto hotFixSteps = [this] {
        // Drops the events of other stages and empties the list, so each call returns the steps
        // since the last one.
        std::erase_if(customEvents, [](const std::string& name) { return !name.starts_with("Hotfix"); });
        return std::exchange(customEvents, {});
    };
    const auto updated = ElementsAre(
        "HotfixCore_OnEnter", "Hotfix_CheckForceUpdatePackage", "Hotfix_CheckUpdatePackage", "HotfixCore_CheckCatalog",
        "HotfixCore_Catalog_DownloadSuc", "Hotfix_CheckHotFix", "HotfixCore_GetDownloadSize",
        "HotfixCore_UpdateCatalogsComplete", "HotfixCore_CheckDownload", "HotfixCore_GetDownloadSizeComplete",
        "HotfixCore_StartDownload", "HotfixCore_DownloadFinish", "HotfixCore_OnExit");
    // The first version is found at launch, the second by a new sign-in in the same process. The
    // second must go through the same steps and replace the catalogue that is already in use.
    for (const std::string version : {"1.0.1", "1.0.2"}) {
        SCOPED_TRACE(version);
        Publish(version);
        if (version == "1.0.1") {
            LoadStartScene();
        } else {
            Core::SetCurStep(CoreType::SDK);
        }
        EXPECT_THAT(NextDialog(), HasSubstr("new content to download"));
        Confirm();
        ASSERT_TRUE(ReachesGame());
        EXPECT_THAT(hotFixSteps(), updated);
        EXPECT_EQ(LoadNow<TextAsset>("news")->text(), "News of " + version);
    }

    // Nothing new was published, so the pass ends right after the catalogue check, with no offer
    // and no download.
    Core::SetCurStep(CoreType::SDK);
    ASSERT_TRUE(ReachesGame());
    EXPECT_THAT(hotFixSteps(),
                ElementsAre("HotfixCore_OnEnter", "Hotfix_CheckForceUpdatePackage", "Hotfix_CheckUpdatePackage",
                            "HotfixCore_CheckCatalog", "HotfixCore_Catalog_NoNeedDownload", "HotfixCore_OnExit"));
}

TEST_F(Startup, CatalogueThatFailsToUpdateRecordsNoVersion) {
    Publish("1.0.1");
    // Catalogue files keep the package's version in their names, while the archive is named after
    // the new content.
    const std::string hashFile = "catalog_1.0.0.hash";
    ZipWriter zip;
    // The archive gets the new hash but not the catalogue it belongs to, so the update is noticed
    // and then fails.
    zip.Add(hashFile, Files::ReadBytes(Paths::Join(options.serverFolder, hashFile)));
    zip.Save(Paths::Join(options.serverFolder, "catalog_1_0_1.zip"));
    LoadStartScene();
    ASSERT_TRUE(ReachesGame());
    // The failure does not keep the player out: the game starts with the old content, and the old
    // version stays on record.
    EXPECT_EQ(VersionMgr::GetCurVersion(), "1.0.0");
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("catalog_1.0.0.json")));
}

TEST_F(Startup, OnlyTheCatalogueIsUnpackedFromItsZip) {
    Publish("1.0.1");
    const std::string zipPath = Paths::Join(options.serverFolder, "catalog_1_0_1.zip");
    const ZipReader published(zipPath);
    ZipWriter zip;
    // The published entries are copied into a new archive with one more file, which then replaces
    // the archive at the same path.
    for (const ZipEntry& entry : published.entries()) {
        zip.Add(entry.name, published.Read(entry));
    }
    zip.Add("unused.bin", Bytes(1000));
    zip.Save(zipPath);
    FileUtils::SaveTextLocal("RemoteVersion.txt", "1.0.1");
    LoadStartScene();
    EXPECT_THAT(NextDialog(), HasSubstr("new content to download"));
    // Looked up while the offer is open: the archive has been unpacked by then, but the content is
    // not yet downloaded.
    EXPECT_FALSE(FileUtils::CheckHasFile("download/unused.bin"));
    EXPECT_TRUE(FileUtils::CheckHasFile("download/catalog_1.0.0.json"));
}

TEST_F(Startup, OfferOfAnEarlierPassOnlyCloses) {
    Publish("1.0.1");
    LoadStartScene();
    NextDialog();
    notice.isClosed = true;
    // Starts a new pass while the dialog of the old one is still on screen.
    Core::SetCurStep(CoreType::SDK);
    Confirm();
    ASSERT_TRUE(RunUntil([] { return IsShown(k_Maintenance); }));
    EXPECT_FALSE(IsShown(k_Dialog));
    EXPECT_FALSE(IsShown("Panel/Refresh"));
    // The last request is for the catalogue's archive, so the tap on the old offer did not start
    // the content download.
    EXPECT_THAT(server.requests().back().path, HasSubstr("catalog_1_0_1.zip"));
}

TEST_F(Startup, ModulePublishedDuringPlayAsksForARestart) {
    LoadStartScene();
    ASSERT_TRUE(ReachesGame());
    // The temporary stream is closed at the end of this statement, so the longer module is
    // complete on disk before Publish runs.
    FileStream(options.moduleFile, FileStream::Mode::Append).Write(AsBytes("newer"));
    Publish("1.0.1");
    Core::SetCurStep(CoreType::SDK);
    NextDialog();
    Confirm();
    // The module already running cannot be exchanged, so after the download the player is told to
    // restart, and confirming quits.
    EXPECT_EQ(NextDialog(), PreGameText("HotDllChanged"));
    Confirm();
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(Startup, MaintenanceCountsDownAndThenLetsThePlayerIn) {
    notice.maintenanceSeconds = 2;
    LoadStartScene();
    ASSERT_TRUE(RunUntil([] { return IsShown(k_Maintenance); }));
    EXPECT_EQ(TextOf("TimeContent/Time"), "Back in 00:00:02");
    // The servers open while the dialog counts, but the countdown goes on to its end before the
    // player gets in.
    notice.maintenanceSeconds.reset();
    RunSeconds(2.5f);
    // Half a second past the end the time stands at zero and does not turn negative.
    EXPECT_EQ(TextOf("TimeContent/Time"), "Back in 00:00:00");
    ASSERT_TRUE(ReachesGame());
    EXPECT_FALSE(IsShown(k_Maintenance));
    // 90061 seconds are 86400 for the day and 3661 for one hour, one minute and one second.
    EXPECT_EQ(MaintenanceController::FormatTime(90061), "Back in 1 d 01:01:01");
}

TEST_F(Startup, WhiteListPassesClosedServersAndReviewPassesUpdates) {
    notice.isClosed = true;
    notice.maintenanceSeconds = 100;
    // The player's id, as the loading form shows it. Being listed must get past both the closed
    // servers and the maintenance.
    notice.whiteList = {"42"};
    // Either version alone would call for an update. The review version equals the package's own,
    // which lifts both.
    notice.packageVersion = notice.contentVersion = "2.0.0";
    notice.reviewVersion = "1.0.0";
    LoadStartScene();
    EXPECT_TRUE(ReachesGame());
}

TEST_F(Startup, ForcedUpdateOpensTheStoreAndQuits) {
    std::string opened;
    // Catches the address, so that no browser opens.
    Application::device().urlOpener = [&](const std::string& url) { opened = url; };
    notice.packageVersion = "1.1";
    LoadStartScene();
    NextDialog();
    Confirm();
    EXPECT_EQ(opened, "https://store.example/game");
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(Startup, ModuleOfAnotherKeyEndsInTheErrorDialog) {
    content::MakeKeyPair(Scratch("other.key"));
    // The package now holds the public key of another pair, so the signature on its untouched
    // module no longer fits.
    Files::Move(Scratch("other.key.pub"), FileUtils::GetStreamingAssetsPath(ModuleSignature::k_PublicKeyFile));
    LoadStartScene();
    EXPECT_THAT(NextDialog(), HasSubstr("not signed for this package"));
    // The module must be refused before any of its code runs.
    EXPECT_THAT(console.TakeWarnings(), testing::Not(Contains("initialiser")));
    EXPECT_EQ(console.TakeErrors().size(), 1);
}

TEST_F(Startup, APackageWithoutAModuleSaysSoInTheErrorDialog) {
    options.moduleFile.clear();
    options.privateKeyFile.clear();
    // Builds the package again with neither module nor key, over the one the fixture made.
    content::BuildPackage(options);
    LoadStartScene();
    EXPECT_THAT(NextDialog(), HasSubstr("No module was found"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("No module was found")));
}

TEST_F(Startup, OnlyAVerifiedImageRunsAndASignedCacheFileWins) {
    Bytes damaged = Files::ReadBytes(TEST_MODULE);
    // One changed bit is enough to break the signature.
    damaged.back() ^= 1;
    HotUpdateAssemblys& record = MakeRecord(damaged, options.privateKeyFile);
    FileUtils::WriteBytesLocal("HotDlls/Game.dll", damaged);
    FileUtils::SaveTextLocal("HotDlls/Game.dll.sig", record.Signature);
    // The damaged cache file is reported and passed over, then the record's own image fails as
    // well, and nothing is left to run.
    EXPECT_THROW(HotUpdateDll::Init(record), ModuleRefused);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Game.dll is passed over")));

    FileUtils::WriteBytesLocal("HotDlls/Game.dll", Files::ReadBytes(TEST_MODULE));
    // The cache file is good now, and this name would lead to it through the parent folder. A name
    // that leaves its folder has to be refused all the same.
    record.HotUpdateDll->SetName("../HotDlls/Game.dll");
    EXPECT_THROW(HotUpdateDll::Init(record), ModuleRefused);
    // Neither refused attempt ran the module's initialiser.
    EXPECT_THAT(console.TakeWarnings(), IsEmpty());

    record.HotUpdateDll->SetName("Game.dll");
    // The record's image is still damaged, so success shows that the cache file was used.
    EXPECT_TRUE(HotUpdateDll::Init(record));
    EXPECT_THAT(console.TakeWarnings(), ElementsAre("initialiser"));
    // Another checksum stands for another module than the one already loaded, which Init reports
    // with false.
    record.MD5 = "second";
    EXPECT_FALSE(HotUpdateDll::Init(record));
}

TEST_F(Startup, VersionsCompareByComponent) {
    VersionMgr::CreateVersionFile("1.2.0");
    // Components compare as numbers, so 1.10 is above 1.2.0. A further component counts as bigger
    // even when it is 0, and blanks around a component are ignored.
    for (const char* newer : {"1.2.1", "1.10", "1.2.0.0", " 2 .0\n"}) {
        EXPECT_TRUE(VersionMgr::IsBigger(newer)) << newer;
    }
    // The first two are valid but not newer. Of the rest, 2.4294967296 is just beyond 32 bits: if
    // it wrapped around, it would read as 2.0 and pass as newer.
    for (const char* other : {"1.2.0", "1.2", "", "2", "2.x", "2.-1", "2.0.0.0.0", "2.4294967296"}) {
        EXPECT_FALSE(VersionMgr::IsBigger(other)) << other;
    }
    EXPECT_EQ(console.TakeErrors().size(), 5);
}

TEST_F(Startup, VersionFileOfAnotherPackageOrUnreadableIsDropped) {
    VersionMgr::CreateVersionFile("1.0.3");
    EXPECT_EQ(FileUtils::ReadTextLocal("version.json"),
              "{\"version\":\"1.0.3\",\"bundleVersion\":\"1.0.0\",\"remoteLoadPath\":\"\",\"channel\":\"QD\"}\n");
    // False means that the file was kept. True below means that it was dropped and the package's
    // version applies.
    EXPECT_FALSE(VersionMgr::InitVersion());
    // The first text is valid and names a high version, but it was written under another package
    // version, so it must not survive.
    for (const char* text : {R"({"version": "9.0", "bundleVersion": "0.9.0"})", "", "{"}) {
        FileUtils::SaveTextLocal("version.json", text);
        EXPECT_TRUE(VersionMgr::InitVersion());
        EXPECT_EQ(VersionMgr::GetCurVersion(), "1.0.0");
    }
    EXPECT_EQ(console.TakeErrors().size(), 2);
}

TEST_F(Startup, VersionAndOverrideFilesLargerThanTheLimitAreRefusedWithAnError) {
    // As long as the larger limit, so each file exceeds its own. Blanks leave the JSON valid, so
    // size is the one thing wrong with the version file.
    const std::string padding(std::max(k_MaxVersionFileBytes, k_MaxOverrideFileBytes), ' ');
    FileUtils::SaveTextLocal("version.json", R"({"version": "9.9.9", "bundleVersion": "1.0.0")" + padding + "}");
    FileUtils::SaveTextLocal("RemoteVersion.txt", "2.0.0" + padding);
    FileUtils::SaveTextLocal("Channel.txt", "Other" + padding);
    EXPECT_TRUE(VersionMgr::InitVersion());
    EXPECT_EQ(HotfixUtil::GetHotfixVersion(), "");
    EXPECT_EQ(HotfixUtil::GetChannelName(), VersionMgr::GetChannelName());
    EXPECT_THAT(console.TakeErrors(), testing::Each(HasSubstr("larger than")));
}

TEST_F(Startup, BarCallsBackOnceAndFallsSilently) {
    // Without stages nothing but this test moves the bar.
    Core::SetStageFactory({});
    LoadStartScene();
    int calls = 0;
    // A smaller value is ignored, and its callback does not run. Values of 1 and above each run
    // theirs once, and -1 leaves the bar alone and logs a warning.
    const std::tuple<float, std::string, int> steps[] = {{0.1f, "10%", 0}, {0.3f, "31%", 0}, {0.2f, "31%", 0},
                                                         {1, "100%", 1},   {2, "100%", 2},   {-1, "100%", 2}};
    for (const auto& [value, label, expectedCalls] : steps) {
        EnterGameLoadingProgerss::Instance().SetProgress(value, [&] { ++calls; });
        RunSeconds(0.5f);
        EXPECT_EQ(TextOf("UILoadingForm/Percent"), label);
        EXPECT_EQ(calls, expectedCalls);
    }
    EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr("Progress Value Error: -1")));
}

TEST_F(Startup, TextsFollowTheLanguageAndFallBack) {
    Util::SetLanguage(SystemLanguage::Chinese);
    EXPECT_EQ(PreGameText("Confirm"), "确定");
    Util::SetLanguage(SystemLanguage::Indonesian);
    // There are no Indonesian texts, so the English ones are used, without an error. A key that is
    // unknown comes back as its own text and logs the one error counted below.
    EXPECT_THAT(HotFixTexts::Instance().GetLoadingTips(), ElementsAre("Drag to move the map.", "Pinch to zoom."));
    EXPECT_EQ(PreGameText("Nothing"), "Nothing");
    EXPECT_EQ(console.TakeErrors().size(), 1);
}

class StartupPicture : public WithGl<Startup> {
protected:
    static constexpr Color32 k_Gold{0xF0, 0xB9, 0x4B, 0xFF};

    // The tests read pixels at fixed coordinates, so the screen size must be fixed too.
    StartupPicture() { Screen::SetResolution(1280, 720, false); }
};

TEST_F(StartupPicture, LoadingBar) {
    Core::SetStageFactory({});
    LoadStartScene();
    // No stage runs here to do this.
    SDKManager::Instance().Init();
    EnterGameLoadingProgerss::Instance().SetEnable(true);
    EnterGameLoadingProgerss::Instance().SetTip(PreGameText("Downloading"));
    EnterGameLoadingProgerss::Instance().SetProgress(0.5f);
    RunFrames(24);
    // At one half the bar ends in the middle of the 1280 pixels, at 640. The two points lie ten
    // pixels to either side.
    EXPECT_THAT(ReadScreen()(630, 90), IsColor(k_Gold));
    EXPECT_THAT(ReadScreen()(650, 90), testing::Not(IsColor(k_Gold)));
}

TEST_F(StartupPicture, UpdateDialog) {
    Publish("1.0.1");
    LoadStartScene();
    NextDialog();
    RunFrames();
    EXPECT_THAT(ReadScreen()(540, 238), IsColor(k_Gold));
}

TEST_F(StartupPicture, Maintenance) {
    // An hour and a half, so the countdown cannot end before the picture is read.
    notice.maintenanceSeconds = 5400;
    LoadStartScene();
    ASSERT_TRUE(RunUntil([] { return IsShown(k_Maintenance); }));
    RunFrames();
    EXPECT_THAT(ReadScreen()(540, 218), IsColor(k_Gold));
}

} // namespace
} // namespace orrin::test
