/*
 * Checks what a signal does when its listeners change it, destroy it or throw while it emits.
 */
#include "engine/base/Signal.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "support/ConsoleCapture.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

TEST(Signal, ListenersMayAddAndRemoveWhileItEmits) {
    Signal<> signal;
    std::string calls;
    SignalToken first{};
    SignalToken second{};
    // The first emission runs a, skips the removed b and reaches c, while d waits for the next
    // one: "ac", then "cd".
    first = signal.Add([&] {
        signal.Remove(first);
        signal.Remove(second);
        signal.Add([&] { calls += 'd'; });
        calls += 'a';
    });
    second = signal.Add([&] { calls += 'b'; });
    signal.Add([&] { calls += 'c'; });

    signal.Emit();
    signal.Emit();
    EXPECT_EQ(calls, "accd");
}

TEST(Signal, AListenerMayDestroyIt) {
    auto signal = std::make_unique<Signal<int>>();
    std::string heard;
    // The prefix is too long for a string's inline buffer, so reading it after the reset shows
    // that the running listener outlives its signal.
    signal->Add([&, prefix = std::string(100, '#')](int value) {
        signal.reset();
        heard = prefix.substr(99) + std::to_string(value);
    });
    signal->Add([](int) { FAIL(); });

    signal->Emit(7);
    EXPECT_EQ(heard, "#7");
}

TEST(Signal, OnlyAGuardedEmissionGoesOnAfterAnException) {
    ConsoleCapture console;
    Signal<> signal;
    int reached = 0;
    signal.Add([] { throw KeyError("no such key"); });
    signal.Add([&] { ++reached; });

    EXPECT_THROW(signal.Emit(), KeyError);
    // Emit stopped at the throwing listener, so the count is still 0 here.
    signal.EmitGuarded();
    EXPECT_EQ(reached, 1);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("KeyError: no such key"));
}

} // namespace
} // namespace orrin::test
