/*
 * Times logging one fixed line through LOG and through an asynchronous spdlog file logger. Both go
 * through MeasureBursts, which logs in bursts, sleeps between them off the clock and counts
 * allocations per line. Each benchmark sets up its logger first and shuts it down after the
 * bursts, since its function can run more than once.
 */
#include "core/logging/LOG.h"

#include <chrono>
#include <string_view>

#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include "core/io/FileUtils.h"
#include "engine/base/threads/Thread.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

using namespace std::chrono_literals;

constexpr int k_BurstLength = 1000;
constexpr int k_BurstCount = 200;
/// Long enough for either writer to catch up and fall asleep.
constexpr auto k_Pause = 5ms;
constexpr std::string_view k_Line = "The troop has reached the gate of the northern city.";

/// One iteration is one line; the pauses between the bursts are not timed.
void MeasureBursts(benchmark::State& state, auto logLine) {
    const auto burst = [&] {
        for (int i = 0; i < k_BurstLength; ++i) {
            logLine();
        }
    };
    for (int warmUp = 0; warmUp < 16; ++warmUp) {
        burst();
        Thread::Sleep(k_Pause);
    }
    // Read after the 16 warm-up bursts, so allocations of the first use stay out. The counter is
    // averaged over iterations: 400 allocations in 200,000 lines show as 0.002.
    const uint64_t allocationsBefore = AllocationCount();
    while (state.KeepRunningBatch(k_BurstLength)) {
        burst();
        state.PauseTiming();
        Thread::Sleep(k_Pause);
        state.ResumeTiming();
    }
    state.counters["allocs"] = {static_cast<double>(AllocationCount() - allocationsBefore),
                                benchmark::Counter::kAvgIterations};
}

void Info(benchmark::State& state) {
    LOG::Create();
    MeasureBursts(state, [] { LOG::INFO(k_Line); });
    LOG::Release();
}

void SpdlogInfo(benchmark::State& state) {
    const auto logger =
        spdlog::basic_logger_mt<spdlog::async_factory>("baseline", FileUtils::GetCachePath("baseline.log"));
    MeasureBursts(state, [&] { logger->info(k_Line); });
    // Also drops the registered name; creating "baseline" a second time would throw otherwise.
    spdlog::shutdown();
}

// 1000 * 200 lines make exactly 200 batches. Keep the total a multiple of the burst length, as the
// loop advances by whole bursts.
ORRIN_BENCHMARK("Log/Info", Info)->Iterations(int64_t{k_BurstLength} * k_BurstCount);
ORRIN_BENCHMARK("Log/Info/baseline", SpdlogInfo)->Iterations(int64_t{k_BurstLength} * k_BurstCount);

} // namespace
} // namespace orrin::bench
