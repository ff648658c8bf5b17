/*
 * Runs coroutine tasks on a probe object frame by frame and compares what they wrote with the
 * expected order of events. The fixture's coroutines add words to one shared log as they step,
 * catch and lose their locals, so a test starts them, runs frames and reads the log. Errors that
 * no task catches are looked for in the console.
 */
#include "engine/scene/tasks/Task.h"

#include "engine/base/time/Clock.h"
#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

class Tasks : public EngineTest {
protected:
    // Its destructor logs the moment a coroutine's locals are destroyed, whether by an exception
    // or by stopping the task.
    struct Local {
        ~Local() { log += "freed "; }

        std::string& log;
    };

    void Note(const char* what) { log += what + std::to_string(Clock::frame().frameCount) + ' '; }

    Task WaitInEveryWay() {
        Note("begin");
        co_await FrameEnd{};
        Note("end");
        co_await FrameEnd{};
        Note("end");
        co_await NextFrame{};
        Note("next");
        co_await Seconds{2.5f * k_FrameStep};
        Note("waited");
    }

    Task Loop(std::function<void()> action) {
        const Local local{log};
        for (;;) {
            co_await NextFrame{};
            action();
            log += "step ";
        }
    }

    Task Nest(Task inner) {
        try {
            co_await std::move(inner);
        } catch (const KeyError&) {
            log += "caught ";
        }
        log += "after ";
    }

    std::string log;
    Ref<Probe> host = Probe::Make("host");
};

// The second wait for a frame's end needs frame 2, and frame 3 starts the wait of 2.5 steps. Frame
// 4 counts one step, the ten frames at time scale 0 count none, and frames 15 and 16 bring it to
// three.
TEST_F(Tasks, TheFirstStepRunsAtOnceAndWaitsNeverEndInTheirOwnStep) {
    host->On("frame", [&] { host->StartTask(WaitInEveryWay()); });
    RunFrames(4);
    Clock::SetTimeScale(0);
    RunFrames(10);
    Clock::SetTimeScale(1);
    RunFrames(10);
    EXPECT_EQ(log, "begin1 end1 end2 next3 waited16 ");
}

// Each ending runs inside the task's own step: "step " is still logged, then the next wait
// destroys the locals, and Nest does not reach "after ". The id is set in time because Loop waits
// a frame before its first action.
TEST_F(Tasks, OneThatEndsItselfRunsOnToItsNextWait) {
    TaskId self{};
    const std::function<void()> endings[] = {
        [&] { StopTask(self); },
        [&] { host->StopAllTasks(); },
        [&] { host->sceneObject()->SetActive(false); },
        [&] { host->sceneObject()->DestroyImmediately(); },
    };
    for (const auto& end : endings) {
        host = Probe::Make("host");
        self = host->StartTask(Nest(Loop(end)));
        RunFrames(3);
        EXPECT_EQ(std::exchange(log, {}), "step freed ");
        EXPECT_FALSE(IsTaskRunning(self));
        StopTask(self);
    }
}

TEST_F(Tasks, AnExceptionReachesTheOuterTaskAndThenTheConsole) {
    host->StartTask(Nest(Loop([] { throw KeyError("handled"); })));
    host->StartTask(Nest(Loop([] { throw FormatError("not handled"); })));
    RunFrames(2);
    EXPECT_EQ(log, "freed caught after freed ");
    EXPECT_THAT(console.TakeErrors(), ElementsAre("FormatError: not handled"));
}

TEST_F(Tasks, ADisabledHostGoesOnButAnInactiveOneCannotStart) {
    host->StartTask(Loop([] {}));
    host->SetEnabled(false);
    RunFrames();
    host->sceneObject()->SetActive(false);
    EXPECT_EQ(log, "step freed ");

    EXPECT_EQ(host->StartTask(WaitInEveryWay()), TaskId::None);
    EXPECT_EQ(console.TakeErrors().size(), 1);
}

} // namespace
} // namespace orrin::test
