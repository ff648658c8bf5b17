/*
 * Drives the frame loop for tests by a number of frames, by game time or until a condition holds,
 * and checks at the end of each test that no console error is left. It also holds small helpers
 * for templates, memory and vectors.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

#include <sys/resource.h>

#include "engine/base/time/Patience.h"
#include "engine/host/FrameLoop.h"

namespace orrin::test {

void EngineTest::TearDown() {
    EXPECT_THAT(console.TakeErrors(), testing::IsEmpty());
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::RunFrame();
    }
}

void RunSeconds(float seconds) {
    // Rounds up, so a started frame is run whole: 0.02 seconds at 60 frames a second is 1.2 steps,
    // which gives 2 frames.
    RunFrames(static_cast<int>(std::ceil(seconds / k_FrameStep)));
}

bool RunUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + Patience(30s);
    // The condition comes first, so one that already holds runs no frame, and one that the last
    // frame fulfilled counts even past the deadline.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        FrameLoop::RunFrame();
        // Leaves the core to the threads that are being waited for.
        std::this_thread::sleep_for(200us);
    }
    return true;
}

size_t PeakResidentBytes() {
    constexpr size_t k_BytesPerUnit = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in units of 1024 bytes.
    return static_cast<size_t>(usage.ru_maxrss) * k_BytesPerUnit;
}

AssetRef<SceneTemplate> ParseTemplate(std::string_view json, const AssetResolver& findAsset) {
    return SceneTemplate::Read(JsonDocument(json, "test.json").root(), findAsset);
}

MATCHER_P2(IsWithin, tolerance, expected, "") {
    // Compares each component by itself, not the distance between the vectors.
    return glm::all(glm::lessThanEqual(glm::abs(arg - expected), float3(tolerance)));
}

testing::Matcher<float3> IsNear(float3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

} // namespace orrin::test
