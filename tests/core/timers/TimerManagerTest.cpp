/*
 * Checks when timers tick and complete, in frames of exactly a quarter of a second. Callbacks add
 * letters to a trace and Run adds a dot after each frame, so one string shows both what was called
 * and in which frame. The clock is set and one frame is run before the manager is created, so that
 * timers start from a known time.
 */
#include "core/timers/TimerManager.h"

#include "core/loop/GCObjectManager.h"
#include "engine/base/time/Clock.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Timers : FrameworkTest {
    Timers() {
        Clock::SetRealtime(0);
        Clock::SetFixedStep(0.25f);
        RunFrames();
        timers.Create();
    }

    /// Notes a letter whenever it is called.
    auto Note(char letter) {
        // Takes any arguments, so the same note serves for ticks, which are given a handle, and
        // for completions, which are given nothing.
        return [this, letter](auto...) { trace += letter; };
    }

    /// What the callbacks note in so many frames, with a dot for the end of each.
    std::string Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            trace += '.';
        }
        // Empties the trace, so each Run answers for its own frames alone.
        return std::exchange(trace, {});
    }

    TimerManager& timers = TimerManager::Instance();
    std::string trace;
};

// The 20 frames beforehand must not count. Ticks fall in frames 2 and 4; after frame 3 the timer
// has run 0.75 s of 2 x 0.5 s, hence 0.75 and 0.25 left.
TEST_F(Timers, CountFromTheirStartAndCompleteBeforeTheLastTick) {
    RunFrames(20);
    const TimerHandle timer = timers.AddTimer(0.5f, 2, Note('t'), Note('c'));
    EXPECT_EQ(Run(3), ".t..");
    EXPECT_EQ(timer.Percent(), 0.75f);
    EXPECT_EQ(timer.LeftTimeLen(), 0.25f);
    EXPECT_EQ(Run(3), "ct...");
    EXPECT_FALSE(timer.IsVaild());
    EXPECT_TRUE(timer.IsComplete());
}

// After the jump the first frame stands at 2.25 s with two ticks due, and they come in frames 1
// and 2. The next are at 3 s and 4 s, in frames 4 and 8. The scaled timer misses the jump and
// gains 0.125 s a frame, so it first ticks in frame 8.
TEST_F(Timers, LongPauseIsCaughtUpOneTickAFrameAndOnlyInRealTime) {
    timers.AddTimer(1, 0, Note('r'));
    timers.AddTimerScaled(1, 0, Note('s'));
    Clock::SetTimeScale(0.5f);
    Clock::SetRealtime(Clock::realtime() + 2);
    EXPECT_EQ(Run(8), "r.r..r....rs.");
}

TEST_F(Timers, PausedOneGathersNoTime) {
    const TimerHandle timer = timers.AddTimer(0.5f, 0, Note('t'));
    timer.Pause();
    EXPECT_EQ(Run(3), "...");
    timer.Continue();
    EXPECT_EQ(Run(2), ".t.");
    EXPECT_EQ(timer.RunTimeLen(), 0.5f);
    EXPECT_EQ(timer.Percent(), 0);
}

TEST_F(Timers, HandleOfADisposedOneNeverReachesItsSuccessor) {
    const auto captured = std::make_shared<int>();
    // Disposes itself in its first tick. The completion must then not run, and its capture must be
    // freed, which the count of 1 shows.
    const TimerHandle old = timers.AddTimer(
        0, 5, [](TimerHandle self) { self.Dispose(); }, [captured] { FAIL(); });
    RunFrames();
    EXPECT_EQ(captured.use_count(), 1);

    TimerHandle successor = timers.AddTimer(0, 0, Note('t'));
    // The old handle must have no effect on the new timer, even if that one took over its place.
    old.Pause();
    EXPECT_EQ(Run(2), "t.t.");

    successor.Dispose();
    EXPECT_EQ(Run(1), ".");
    GCObjectManager::DoFullGC();
    RunFrames();
    EXPECT_FALSE(old.IsVaild());
}

TEST_F(Timers, CallbacksThatThrowStopNothing) {
    const auto fail = [](auto...) { throw Error("Broken"); };
    timers.AddTimer(0, 1, Note('a'), fail);
    timers.AddTimer(0, 2, fail, Note('b'));
    EXPECT_EQ(Run(2), "a.b.");
    const auto logged = HasSubstr("Timer Error!");
    // One from the first timer's completion and two from the second one's ticks.
    EXPECT_THAT(console.TakeErrors(), ElementsAre(logged, logged, logged));
}

TEST_F(Timers, CallbackMayRestartTheManager) {
    const auto letter = std::make_shared<char>('r');
    // Runs before the last tick, and Release then drops both old timers, so no x is noted. Reading
    // letter after Release needs the running callback to be kept alive until it returns.
    timers.AddTimer(0, 1, Note('x'), [this, letter] {
        timers.Release();
        timers.Create();
        timers.AddTimer(0.5f, 1, Note('a'));
        timers.AddTimer(0.75f, 1, Note('b'));
        trace += *letter;
    });
    timers.AddTimer(0, 1, Note('x'), Note('x'));
    // The second new timer has a later slot, so the pass that is under way reaches it.
    EXPECT_EQ(Run(5), "r..ab...");
}

} // namespace
} // namespace orrin::test
