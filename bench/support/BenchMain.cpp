#include <atomic>
#include <cstdlib>
#include <new>

#include "support/Bench.h"
#include "support/Sandbox.h"

namespace {

constinit std::atomic<uint64_t> g_Allocations = 0;

void* Counted(void* memory) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return memory ? memory : throw std::bad_alloc();
}

} // namespace

// The library's other forms of new go through these two, and all its forms of delete end in free.
void* operator new(size_t size) {
    return Counted(std::malloc(size));
}

void* operator new(size_t size, std::align_val_t alignment) {
    const auto step = static_cast<size_t>(alignment);
    return Counted(std::aligned_alloc(step, (size + step - 1) / step * step));
}

uint64_t orrin::bench::AllocationCount() {
    return g_Allocations.load(std::memory_order_relaxed);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const orrin::test::Sandbox sandbox;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
