#include "core/app/Core.h"

#include <filesystem>

#include "core/app/AppConfig.h"
#include "core/app/SingletonMono.h"
#include "core/app/SingletonObj.h"
#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "core/util/Util.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/host/FrameLoop.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string ReadLog(std::string_view suffix) {
    for (const auto& file : std::filesystem::directory_iterator(FileUtils::GetCachePath("Log"))) {
        if (file.path().string().ends_with(suffix)) {
            return Files::ReadText(file.path().string());
        }
    }
    return {};
}

class Stages : public EngineTest {
protected:
    class Stage : public CoreBase {
    public:
        Stage(Stages& test, CoreType type) : m_Test(test), m_Type(type) {}

    private:
        void OnEnter() override { Note("enter"); }
        void OnUpdate() override { Note("update"); }
        void OnLateUpdate() override {}
        void OnExit() override { Note("exit"); }
        void OnApplicationPause() override { Note("pause"); }

        void Note(const std::string& step) {
            m_Test.trace += step + std::to_string(static_cast<int>(m_Type)) + ' ';
            m_Test.onStep(m_Type, step);
        }

        Stages& m_Test;
        CoreType m_Type;
    };

    void Launch() {
        Core::SetStageFactory([this](CoreType type) { return std::make_unique<Stage>(*this, type); });
        SceneObject::Create("Main")->AddComponent<Main>();
    }

    std::string trace;
    std::function<void(CoreType, const std::string&)> onStep = [](CoreType, const std::string&) {};
};

TEST_F(Stages, AFreshStartWalksAllFourAndWritesItsFiles) {
    onStep = [](CoreType type, const std::string& step) {
        if (step == "update") {
            LOG::FRAME_LOG("mist " + std::to_string(AppConfig::Instance().ShowMist));
            Util::SetFrameworkCore((static_cast<int>(type) + 1) % 4);
        }
    };
    Launch();
    RunFrames(5);
    FrameLoop::Shutdown();

    EXPECT_EQ(trace,
              "enter0 update0 exit0 enter1 update1 exit1 enter2 update2 exit2 enter3 update3 exit3 "
              "enter0 update0 pause0 ");
    EXPECT_THAT(ReadLog("_log.log"), HasSubstr("[INFO] [Frame:5] ExitCore:Game\n"));
    EXPECT_THAT(ReadLog("_framelog.log"), testing::MatchesRegex(R"(\[[^]]*\] \[FRAME:5\]  mist 1.)"));
    EXPECT_EQ(Files::ReadText(AppConfig::SavePath()),
              R"({"EnableSonra":true,"EnableSonraLog":false,"SkipCheckHotfix":true,"SkipGuide":false,)"
              R"("ShowBlockRail":false,"ShowMist":true,"ShowCityBlockLine":false,"DeviceRAMLevel":2})");
    constexpr size_t k_DefaultMaterialsAndShaders = 4;
    EXPECT_EQ(Object::liveCount(), k_DefaultMaterialsAndShaders);
}

TEST_F(Stages, TheLastValidRequestWinsAndAFailedExitIsTriedAgain) {
    Launch();
    RunFrames();
    Core::SetCurStep(CoreType::Game);
    Core::SetCurStep(CoreType::SDK);
    Core::SetCurStep(CoreType::None);
    EXPECT_THROW(Core::SetCurStep(CoreType::Max), IndexOutOfRangeError);
    EXPECT_THROW(Util::SetFrameworkCore(-2), IndexOutOfRangeError);

    int failures = 1;
    onStep = [&](CoreType, const std::string& step) {
        if (step == "exit" && failures-- > 0) {
            throw Error("stuck");
        }
    };
    RunFrames(2);
    EXPECT_EQ(trace, "enter0 update0 exit0 exit0 enter0 update0 ");
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Error: stuck"));
}

TEST_F(Stages, ASecondEntryObjectOnlyLimitsTheResolutionAgain) {
    Launch();
    const Ref<Main> first = Main::Instance();
    const std::pair<int2, int2> screens[] = {{{1440, 3040}, {1080, 2280}},
                                             {{1080, 2400}, {1080, 2400}},
                                             {{2400, 1080}, {2400, 1080}},
                                             {{3200, 1440}, {2400, 1080}},
                                             {{720, 1600}, {720, 1600}}};
    for (const auto& [screen, expected] : screens) {
        Screen::SetResolution(screen.x, screen.y, false);
        const Ref<Main> second = SceneObject::Create("Main")->AddComponent<Main>();
        RunFrames();
        EXPECT_EQ(int2(Screen::width(), Screen::height()), expected);
        EXPECT_FALSE(second);
    }
    EXPECT_EQ(Main::Instance(), first);
    EXPECT_EQ(trace, "enter0 update0 update0 update0 update0 update0 ");
}

TEST_F(Stages, ADamagedConfigurationThrowsUntilItIsMended) {
    Files::WriteText(AppConfig::SavePath(), "{oops");
    EXPECT_THROW(AppConfig::Instance(), FormatError);
    Files::WriteText(AppConfig::SavePath(), R"({"DeviceRAMLevel": 0})");
    EXPECT_EQ(AppConfig::Instance().DeviceRAMLevel, 0);
}

using Singletons = FrameworkTest;

class Eager : public SingletonObj<Eager> {
public:
    std::string trace;

private:
    bool mAutoInit() const override { return true; }

    void OnCreate() override {
        Instance().trace += "create ";
        throw Error("half made");
    }

    void OnRelease() override { trace += "release "; }
};

class Manager : public SingletonMono<Manager> {
public:
    static inline std::string trace;

private:
    void OnAwake() override { trace += "awake "; }
    void OnDestroyd() override { trace += "destroyed "; }
};

TEST_F(Singletons, AFailedCreateIsLoggedAndStillCounts) {
    Eager& eager = Eager::Instance();
    EXPECT_THAT(console.TakeErrors(), ElementsAre(StartsWith("Eager.OnCreate Catch Excetion!, half made\n")));
    eager.Create();
    eager.Release();
    eager.Release();
    EXPECT_EQ(eager.trace, "create release ");
}

TEST_F(Singletons, AComponentIsMadeAgainOnceItOrItsRootIsGone) {
    const Ref<Manager> first = Manager::Instance();
    EXPECT_EQ(first->transform()->parent(), Main::Instance()->transform()->Find("Singleton"));
    SceneObject::Create()->AddComponent<Manager>()->Release();
    first->Release();
    EXPECT_EQ(Manager::Instance(), first);
    RunFrames();

    Core::GetRoot("Singleton")->sceneObject()->DestroyImmediately();
    EXPECT_NE(Manager::Instance(), first);
    EXPECT_EQ(Manager::trace, "awake destroyed awake ");
}

} // namespace
} // namespace orrin::test
