/*
 * Checks how saved records and the language choice last across a restart. Settings tests change
 * records through their setters, let time pass or call SaveAll, and then compare the JSON files
 * under LocalSaveData or load the records again after Restart. The manager and the timer manager
 * are singletons, created afresh in the fixture's constructor, and the timed writes need both. A
 * user record belongs to the player id that was set last, so the id has to be set before the
 * record is asked for.
 */
#include "core/io/FileUtils.h"
#include "core/io/PrefsUtil.h"
#include "core/settings/LanguageController.h"
#include "core/settings/LocalSaveDataManager.h"
#include "core/settings/LocalSaveRecords.h"
#include "core/timers/TimerManager.h"
#include "engine/base/files/Files.h"
#include "engine/base/time/Clock.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/types/Describe.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using namespace testing;

class Settings : public FrameworkTest {
protected:
    Settings() {
        manager.Create();
        TimerManager::Instance().Create();
    }

    // Drops the manager's records, so the next Get has to read the file. Changes still waiting are
    // written on the way: the "train" record below is set after SaveAll and is still found after
    // this call. Pointers that a test holds stay usable and serve as the old state to compare
    // with.
    void Restart() {
        manager.Release();
        manager.Create();
    }

    static std::string PathOf(const std::string& file) { return FileUtils::GetCachePath("LocalSaveData/" + file); }

    // Cuts the folder off each path, so that expectations read like "Device/b.json" wherever the
    // cache folder is.
    static std::vector<std::string> SavedFiles() {
        std::vector<std::string> files = Files::ListFiles(PathOf(""), Files::Depth::Recursive);
        for (std::string& file : files) {
            file.erase(0, PathOf("").size());
        }
        return files;
    }

    std::shared_ptr<UserSettingLocalData> Device(const std::string& name) {
        return manager.GetDeviceData<UserSettingLocalData>(name);
    }

    // Also makes playerId the current player, and that lasts after the call. Later calls on the
    // manager, such as DeleteLocalDataFile, work for that player.
    std::shared_ptr<UserSettingLocalData> User(const std::string& playerId, const std::string& name = "s") {
        manager.SetPlayerId(playerId);
        return manager.GetUserData<UserSettingLocalData>(name);
    }

    LocalSaveDataManager& manager = LocalSaveDataManager::Instance();
};

// The volume is 100 by default, so "unchanged" gets no file. "b" is marked before "a", and its
// second change neither moves it back nor queues it twice. Nothing is written at 0.9 s, "b" is
// there at 1.4 s with both changes in it, and "a" follows in a later second.
TEST_F(Settings, ChangedRecordsAreWrittenOneASecondInMarkingOrder) {
    Clock::SetRealtime(0);
    RunFrames();
    Device("unchanged")->SetMusicVolume(100);
    Device("b")->SetFPS(60);
    Device("a")->SetFPS(60);
    Device("b")->SetMusicVolume(5);
    RunSeconds(0.9f);
    EXPECT_THAT(SavedFiles(), IsEmpty());
    RunSeconds(0.5f);
    EXPECT_THAT(SavedFiles(), ElementsAre("Device/b.json"));
    EXPECT_EQ(Files::ReadText(PathOf("Device/b.json")),
              R"({"MusicVolume":5,"EffectVolume":100,"IsActiveAudio":true,"FPS":60,"PictureQuality":-1,"SavePath":")" +
                  PathOf("Device/b.json") + R"(","IsDevice":true})");
    // With the file gone, a second write of "b" would show up in the next listing.
    Files::Delete(PathOf("Device/b.json"));
    RunSeconds(3);
    EXPECT_THAT(SavedFiles(), ElementsAre("Device/a.json"));

    Device("c")->SetFPS(1);
    RunSeconds(1.1f);
    EXPECT_THAT(SavedFiles(), Contains("Device/c.json")) << "the timer starts again";
}

TEST_F(Settings, RecordsSurviveAPauseAndARestart) {
    manager.SetPlayerId("7");
    auto team = manager.GetUserData<TeamSettingLocalData>("team");
    // The second "b" is ignored and "c" is taken out again, which leaves b, a in the order of
    // adding. The soldiers likewise keep z before y, so neither list is sorted when it is written.
    for (const char* hero : {"b", "a", "b", "c"}) {
        team->AddHero(hero);
    }
    team->RemoveHero("c");
    team->SetSoldiers({{"z", 1}, {"y", 2}});
    manager.SaveAll();
    EXPECT_THAT(Files::ReadText(PathOf("User_7/team.json")),
                StartsWith(R"({"Heros":["b","a"],"Soldiers":{"z":1,"y":2},"SavePath")"));
    // Set after SaveAll and with no frame run, so only the release inside Restart can write it.
    manager.GetUserData<MilitaryQuickTrainData>("train")->SetQuickTrainSetting(3, true);

    Restart();
    // A new object proves that the heroes compared next came from the file and not from memory.
    EXPECT_NE(manager.GetUserData<TeamSettingLocalData>("team"), team);
    EXPECT_EQ(manager.GetUserData<TeamSettingLocalData>("team")->Heros(), team->Heros());
    EXPECT_TRUE(manager.GetUserData<MilitaryQuickTrainData>("train")->GetQuickTrainSetting(3));
    // "train" already holds a record of another type, so asking for it as this one gives null.
    EXPECT_EQ(manager.GetUserData<ActivityLocalData>("train"), nullptr);
}

// Loading calls SetLevel(3), which goes through Change and alters level from 0 to 3. That must not
// mark the record as changed, or Restart would write the file anew, without "Old" and with another
// SavePath. The path in the file is ignored in favour of the real one.
TEST_F(Settings, ReadingThroughASetterIsNoChange) {
    struct Zoom : LocalSaveDataBase {
        static void Describe(TypeBuilder<Zoom>& type) { type.Property("Level", &Zoom::level, &Zoom::SetLevel); }
        void SetLevel(int value) { Change(level, value); }

        int level = 0;
    };
    const std::string text = R"({"Old":[1],"Level":3,"SavePath":"/elsewhere","IsDevice":false})";
    Files::WriteText(PathOf("Device/zoom.json"), text);
    const auto zoom = manager.GetDeviceData<Zoom>("zoom");
    EXPECT_EQ(zoom->level, 3);
    EXPECT_EQ(zoom->SavePath(), PathOf("Device/zoom.json"));
    Restart();
    EXPECT_EQ(Files::ReadText(zoom->SavePath()), text);
}

TEST_F(Settings, TwoPlayersNeverShareAFile) {
    EXPECT_EQ(User(""), nullptr);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Player Id Not Inited!")));
    const auto first = User("1");
    User("2")->SetFPS(2);
    first->SetFPS(1);
    // Switching to player 2 and back gives the same object, so the first player's unsaved change
    // is not lost.
    EXPECT_EQ(User("1"), first);
    Restart();
    EXPECT_EQ(User("1")->FPS(), 1);
    EXPECT_EQ(User("2")->FPS(), 2);
}

TEST_F(Settings, ANameOrAnIdThatLeavesItsFolderHasNoFile) {
    const std::string outside = FileUtils::GetCachePath("outside");
    Files::WriteText(outside + ".json", R"({"FPS":1})");
    // Ways out of the folder: through the name, as an absolute path and through the id. From
    // LocalSaveData/User_1/, "../../outside" leads to the file written above. An FPS of 30 is the
    // default, where 1 would mean that this file had been read.
    const std::pair<std::string, std::string> cases[] = {
        {"1", "../../outside"}, {"1", outside}, {"1/../..", "outside"}, {"1/", "s"}};
    for (const auto& [playerId, name] : cases) {
        EXPECT_EQ(User(playerId, name)->FPS(), 30);
        User(playerId, name)->SetFPS(2);
        manager.SaveAll();
        manager.DeleteLocalDataFile(name);
        // Two errors for the whole round of getting, changing, saving and deleting, not one for
        // each call.
        EXPECT_THAT(console.TakeErrors(), SizeIs(2)) << playerId << ' ' << name;
    }
    EXPECT_THAT(SavedFiles(), IsEmpty());
    EXPECT_EQ(Files::ReadText(outside + ".json"), R"({"FPS":1})");
}

TEST_F(Settings, ADamagedFileGivesTheDefaults) {
    // A text cut short, a value of the wrong type, an array instead of an object, and bytes that
    // are not text. In the first two a volume of 1 comes before the fault, yet 100 is expected: a
    // record is loaded whole or not at all.
    for (const char* text : {R"({"MusicVolume":1,"FP)", R"({"MusicVolume":1,"FPS":"fast"})", "[]", "\xff\x01"}) {
        Files::WriteText(PathOf("Device/s.json"), text);
        Restart();
        EXPECT_EQ(Device("s")->MusicVolume(), 100) << text;
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("LocalSaveDataManager.DeserializeData "))) << text;
    }
}

TEST_F(Settings, AFailedWriteIsLoggedOnce) {
    // A plain file takes the folder's name, so the write fails. The two seconds after SaveAll
    // would log a second error if the record were still waiting.
    Files::WriteText(PathOf("Device"), "in the folder's way");
    Device("s")->SetFPS(1);
    manager.SaveAll();
    RunSeconds(2);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("LocalSaveDataManager.SaveData =" + PathOf("Device"))));
}

// The first call removes the device's file. The second finds none there and turns to the user's,
// which needs a player id, so it logs an error and leaves User_1 alone until the id is set.
TEST_F(Settings, DeletingTakesTheDevicesFileFirst) {
    Files::WriteText(PathOf("Device/s.json"), "");
    Files::WriteText(PathOf("User_1/s.json"), "");
    manager.DeleteLocalDataFile("s");
    manager.DeleteLocalDataFile("s");
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("User Id Not Inited!!!")));
    EXPECT_THAT(SavedFiles(), ElementsAre("User_1/s.json"));
    manager.SetPlayerId("1");
    manager.DeleteLocalDataFile("s");
    EXPECT_THAT(SavedFiles(), IsEmpty());
}

using Language = FrameworkTest;

TEST_F(Language, StartsAsTheDevicesAndThenKeepsTheChoice) {
    Application::device().language = SystemLanguage::Japanese;
    LanguageController& controller = LanguageController::Instance();
    EXPECT_EQ(PrefsUtil::GetPrefsInt("languageKey"), static_cast<int>(SystemLanguage::Japanese));
    controller.SetLanguage(SystemLanguage::ChineseTraditional);
    // Pausing is what brings the preferences to disk, where the test can read them as text.
    FrameLoop::SetPaused(true);
    EXPECT_THAT(FileUtils::ReadTextLocal("Preferences.json"), Optional(ContainsRegex("languageKey.*41")));

    // A second controller plays the next launch: it can learn the choice only from the
    // preferences, not from the first one's fields.
    LanguageController nextLaunch;
    nextLaunch.Create();
    EXPECT_EQ(nextLaunch.GetLanguage(), SystemLanguage::ChineseTraditional);
}

TEST_F(Language, ListenersHearOfAChangeOnceItsRecordsAreReady) {
    struct Listener final : ILanguageChange {
        void OnLanguageChanged() override { ++count; }

        int count = 0;
    };
    LanguageController& controller = LanguageController::Instance();
    Listener kept;
    Listener removed;
    // This listener is destroyed at the end of the statement, so the notification below must not
    // reach it.
    controller.AddLanguageChangeListener(*std::make_unique<Listener>());
    controller.AddLanguageChangeListener(kept);
    controller.RemoveLanguageChangeListener(controller.AddLanguageChangeListener(removed));

    // Choosing the current language is no change, so the OnSchemaReady after it tells nobody.
    // Korean is announced at the first OnSchemaReady that follows, and the second has nothing left
    // to announce, which makes one call in all.
    controller.SetLanguage(controller.GetLanguage());
    controller.OnSchemaReady();
    controller.SetLanguage(SystemLanguage::Korean);
    EXPECT_EQ(kept.count, 0);
    controller.OnSchemaReady();
    controller.OnSchemaReady();
    EXPECT_EQ(kept.count, 1);
    EXPECT_EQ(removed.count, 0);
}

} // namespace
} // namespace orrin::test
