/*
 * Times a parallel loop of 1024 tiny items through Jobs against the same items run by oneTBB
 * directly.
 */
#include "engine/jobs/Jobs.h"

#include <array>
#include <cmath>

#include <oneapi/tbb/parallel_for.h>

#include "support/Bench.h"

namespace orrin::bench {
namespace {

constexpr int k_ItemCount = 1024;
constexpr int k_BatchSize = 8;

struct SmallItem {
    std::array<float, k_ItemCount>& values;

    // Touches just the element of its own index, so items can run in any order on any thread
    // without a lock.
    void operator()(int index) const { values[index] = std::sqrt(values[index] + static_cast<float>(index)); }
};

void ParallelFor(benchmark::State& state) {
    std::array<float, k_ItemCount> values{};
    Measure(state, [&] { Jobs::ScheduleParallelFor(k_ItemCount, k_BatchSize, SmallItem{values}).Complete(); });
}

void BareParallelFor(benchmark::State& state) {
    std::array<float, k_ItemCount> values{};
    const auto runRange = [item = SmallItem{values}](const tbb::blocked_range<int>& range) {
        for (int index = range.begin(); index < range.end(); ++index) {
            item(index);
        }
    };
    // The 8 is a grain size here: a range of 8 or fewer items is not split further, while a longer
    // one may be.
    Measure(state, [&] { tbb::parallel_for(tbb::blocked_range(0, k_ItemCount, k_BatchSize), runRange); });
}

ORRIN_BENCHMARK("Jobs/ParallelFor", ParallelFor);
ORRIN_BENCHMARK("Jobs/ParallelFor/baseline", BareParallelFor);

} // namespace
} // namespace orrin::bench
