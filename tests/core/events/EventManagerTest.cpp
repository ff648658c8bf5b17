/*
 * Records the order in which the event bus calls its sinks, as a string with one letter per call.
 * A test gives a sink a script, which runs inside the delivery and may subscribe, dispatch, throw
 * or destroy sinks. The fixture subscribes a, b and c to one event, and its `Dispatch` returns the
 * letters and empties the trace. The bus is a singleton, so a subscription stays on it beyond a
 * single dispatch.
 */
#include "core/events/EventManager.h"

#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t k_Id = 1000001;

/// Notes its name at each call, and then runs its script.
struct Sink : IEventSink {
    Sink(std::string& sharedTrace, char ownName) : trace(sharedTrace), name(ownName) {}

    bool OnEvent(uint32_t, EventContextBase* eventContext) override {
        trace += name;
        context = eventContext;
        // Read before the script runs, because the script may destroy this sink, and its members
        // must not be touched after that.
        const bool answer = stays;
        // Moving the script into a local keeps it alive if the sink dies, makes it run once, and
        // lets it install a successor.
        if (const auto once = std::exchange(script, nullptr)) {
            once();
        }
        return answer;
    }

    std::string& trace;
    char name;
    bool stays = true;
    EventContextBase* context = nullptr;
    std::function<void()> script;
};

struct EventBus : EngineTest {
    EventBus() {
        for (Sink* sink : {&a, &b, &c}) {
            bus.Subscribe(sink, k_Id);
        }
    }

    /// The names of the sinks that one dispatch calls.
    std::string Dispatch() {
        bus.Dispatch(k_Id);
        return std::exchange(trace, {});
    }

    EventManager& bus = EventManager::Instance();
    std::string trace;
    Sink a{trace, 'a'}, b{trace, 'b'}, c{trace, 'c'}, d{trace, 'd'};
};

TEST_F(EventBus, CallsTheNewestFirstAndDropsOneThatAnswersFalse) {
    EXPECT_FALSE(bus.Subscribe(&a, k_Id));
    // A sink that answers false is still called this time and is dropped afterwards.
    b.stays = false;
    EXPECT_EQ(Dispatch(), "cba");
    EXPECT_EQ(Dispatch(), "ca");
}

TEST_F(EventBus, UnsubscribeAnswersWhetherTheIdHasSinks) {
    EXPECT_FALSE(bus.Unsubscribe(nullptr, k_Id));
    // d was never subscribed and still gets true, because the id has sinks. c is the last one and
    // also gets true; after it the answer is false.
    for (Sink* sink : {&d, &a, &b, &c}) {
        EXPECT_TRUE(bus.Unsubscribe(sink, k_Id));
    }
    EXPECT_FALSE(bus.Unsubscribe(&a, k_Id));
    EXPECT_FALSE(bus.Subscribe(nullptr, k_Id));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Event::Subscribe sink is null, nEventID=1000001")));
}

TEST_F(EventBus, SubscriptionsMayChangeDuringADelivery) {
    c.script = [&] {
        for (Sink* sink : {&a, &b, &d}) {
            bus.Unsubscribe(sink, k_Id);
        }
        // a was removed in this same delivery, so subscribing it again answers false, yet it is
        // still called and keeps its old place. d counts as new and waits for the next dispatch,
        // where it comes first.
        EXPECT_FALSE(bus.Subscribe(&a, k_Id));
        EXPECT_TRUE(bus.Subscribe(&d, k_Id));
    };
    EXPECT_EQ(Dispatch(), "ca");
    EXPECT_EQ(Dispatch(), "dca");
}

TEST_F(EventBus, SinkThatThrowsIsLoggedAndStays) {
    b.script = [] { throw Error("Broken"); };
    EXPECT_EQ(Dispatch(), "cba");
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Event dispath caught exception, EventID:1000001")));
    EXPECT_EQ(Dispatch(), "cba");
}

TEST_F(EventBus, SinkMayDieAndTheBusBeReleasedDuringADelivery) {
    auto older = std::make_unique<Sink>(trace, 'x');
    auto newer = std::make_unique<Sink>(trace, 'y');
    bus.Subscribe(older.get(), k_Id);
    bus.Subscribe(newer.get(), k_Id);
    newer->script = [&] {
        // This event waits behind the running one and is discarded by `Release`. The dispatch
        // after `Release` does not wait, so d is heard before the outer delivery goes on with c, b
        // and a. x dies before its turn.
        bus.Dispatch(k_Id);
        bus.Release();
        bus.Subscribe(&d, k_Id);
        bus.Dispatch(k_Id);
        older.reset();
        newer.reset();
    };
    EXPECT_EQ(Dispatch(), "ydcba");
    EXPECT_EQ(Dispatch(), "d");
}

TEST_F(EventBus, InnerDispatchesWaitTheirTurn) {
    bus.Subscribe(&d, 1);
    bus.Subscribe(&b, 2);
    bus.Subscribe(&a, 3);
    c.script = [&] {
        bus.Dispatch(1);
        // Nothing listens to event 4, so it leaves no letter. Event 3 is raised while 1 is
        // delivered and queues behind 2, which gives d, b, a after the outer event has finished.
        bus.Dispatch(4);
        bus.Dispatch(2);
    };
    d.script = [&] { bus.Dispatch(3); };
    EXPECT_EQ(Dispatch(), "cbadba");
}

TEST_F(EventBus, LongChainOfEventsNeedsNoStack) {
    constexpr size_t k_Length = 200'000;
    std::function<void()> again = [&] {
        if (trace.size() < k_Length) {
            // The running script was already moved out of the sink, so it can be set again here.
            // The inner dispatch only queues an event, so the depth stays constant over 200,000
            // events.
            d.script = again;
            bus.Dispatch(1);
        }
    };
    bus.Subscribe(&d, 1);
    again();
    EXPECT_EQ(trace.size(), k_Length);
}

TEST_F(EventBus, ContextIsDeliveredAndThenReusedWithItsDefaults) {
    using Context = EventContext<int, std::string>;
    a.script = [&] {
        EXPECT_EQ(Context::From(a.context).arg2, "gold");
        EXPECT_THROW(EventContext<int>::From(a.context), InvalidCastError);
    };
    bus.Dispatch(k_Id, Context::Create(5, "gold"));
    const auto next = Context::Create();
    // The delivered context went back to its pool and comes out again with its values reset. While
    // `next` holds it, another `Create` must give a different one.
    EXPECT_EQ(next.get(), a.context);
    EXPECT_EQ(next->arg1, 0);
    EXPECT_NE(Context::Create(), next);
}

} // namespace
} // namespace orrin::test
