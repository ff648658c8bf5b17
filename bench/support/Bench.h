#pragma once

#include <benchmark/benchmark.h>

#include "engine/base/Prelude.h"

/// Registers `function(benchmark::State&, arguments...)` under a name such as "Scene/Update" or
/// "Scene/Update/baseline".
/// `./dev bench` runs each in a process of its own, where the function may be called several times: clean up after it.
#define ORRIN_BENCHMARK(name, ...) \
    BENCHMARK_PRIVATE_DECLARE(unused) = ::benchmark::RegisterBenchmark(name, __VA_ARGS__)->UseRealTime()

namespace orrin::bench {

/// Calls of `operator new` so far, on all threads.
uint64_t AllocationCount();

/// Warms `work` up, times it, and reports its heap allocations per iteration as the counter "allocs".
template <class Work>
void Measure(benchmark::State& state, Work work, int warmUps = 16) {
    for (int i = 0; i < warmUps; ++i) {
        work();
    }
    uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const uint64_t before = AllocationCount();
        work();
        allocations += AllocationCount() - before;
    }
    state.counters["allocs"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

} // namespace orrin::bench
