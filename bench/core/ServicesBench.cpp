/*
 * Times event dispatch, a round trip of a slot container's contents and a frame with running
 * timers. The first two have a plain counterpart that does similar work: calls through
 * std::function for the dispatch, and two memcpy calls for the exchange. Setup stays outside the
 * measured body, and the totals that handlers add to live in the benchmark's own locals.
 */
#include <array>
#include <cstring>

#include "core/app/Main.h"
#include "core/containers/NativeNonSequenceSet.h"
#include "core/events/EventManager.h"
#include "core/timers/TimerManager.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

constexpr int k_SinkCount = 8;
constexpr int k_RecordCount = 10'000;
constexpr int k_TimerCount = 200;

struct Adder : IEventSink {
    bool OnEvent(uint32_t, EventContextBase* context) override {
        // Reads the payload as int, so the event must be dispatched with an EventContext<int>.
        // With the 1 sent here the sum rises by one per event.
        sum += EventContext<int>::From(context).arg;
        return true;
    }

    int64_t sum = 0;
};

void DispatchEvent(benchmark::State& state) {
    std::array<Adder, k_SinkCount> sinks;
    for (Adder& sink : sinks) {
        EventManager::Instance().Subscribe(&sink, StaticEventID::MapLODChange);
    }
    Measure(state,
            [] { EventManager::Instance().Dispatch(StaticEventID::MapLODChange, EventContext<int>::Create(1)); });
}

void CallFunctions(benchmark::State& state) {
    std::array<int64_t, k_SinkCount> sums{};
    std::vector<std::function<void(int)>> functions;
    for (int64_t& sum : sums) {
        // Refers to an element of the array, whose address stays fixed while the vector of
        // functions grows.
        functions.emplace_back([&sum](int arg) { sum += arg; });
    }
    // Hides the contents from the optimiser, so the calls below can't be resolved at compile time.
    benchmark::DoNotOptimize(functions);
    Measure(state, [&] {
        for (const auto& function : functions) {
            function(1);
        }
    });
}

using Record = std::array<std::byte, 96>;

void ExchangeSlots(benchmark::State& state) {
    NativeNonSequenceSet<Record> set(k_RecordCount);
    for (int i = 0; i < k_RecordCount; ++i) {
        set.Add({});
    }
    Measure(state, [&] {
        auto snapshot = set.GetVaildNativeArray(AllocationKind::JobTemporary);
        // Makes the compiler treat memory as changed between reading out and writing back, so it
        // can't fold the two into nothing.
        benchmark::ClobberMemory();
        set.SetNativeArray(snapshot);
        // A snapshot is taken anew in each iteration, so it is disposed of in the same one.
        snapshot.Dispose();
    });
}

void CopyThereAndBack(benchmark::State& state) {
    std::vector<Record> records(k_RecordCount);
    std::vector<Record> snapshot(k_RecordCount);
    const auto copy = [](std::vector<Record>& to, const std::vector<Record>& from) {
        benchmark::DoNotOptimize(std::memcpy(to.data(), from.data(), from.size() * sizeof(Record)));
        benchmark::ClobberMemory();
    };
    Measure(state, [&] {
        // Out and back, 10,000 records of 96 bytes, which is 960,000 bytes each way.
        copy(snapshot, records);
        copy(records, snapshot);
    });
}

void TickTimers(benchmark::State& state) {
    // The entry object runs the task channels, and stays for the later calls.
    [[maybe_unused]] static const Ref<Main> entry = SceneObject::Create("Main")->AddComponent<Main>();
    TimerManager& timers = TimerManager::Instance();
    timers.Create();
    int64_t ticks = 0;
    for (int i = 0; i < k_TimerCount; ++i) {
        // The callbacks hold a reference to ticks, so the manager has to be released before ticks
        // goes out of scope.
        timers.AddTimer(0, 0, [&ticks](const TimerHandle&) { ++ticks; });
    }
    // The timed unit is a whole frame, not the timers alone.
    Measure(state, FrameLoop::RunFrame);
    timers.Release();
}

ORRIN_BENCHMARK("Event/Dispatch", DispatchEvent);
ORRIN_BENCHMARK("Event/Dispatch/baseline", CallFunctions);
ORRIN_BENCHMARK("Slots/Exchange", ExchangeSlots);
ORRIN_BENCHMARK("Slots/Exchange/baseline", CopyThereAndBack);
ORRIN_BENCHMARK("Timers/Tick", TickTimers);

} // namespace
} // namespace orrin::bench
