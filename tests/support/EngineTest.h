#pragma once

#include <functional>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/SceneTemplate.h"
#include "support/ConsoleCapture.h"
#include "support/Sandbox.h"

namespace orrin::test {

/// Hooks and tasks report their exceptions to the console, so any error there that a test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    void TearDown() override;

    ConsoleCapture console;
};

void RunFrames(int count = 1);

/// Runs as many frames as it takes for this much game time to pass.
void RunSeconds(float seconds);

/// Runs frames until the condition holds, for what happens on other threads. False after 30 seconds of real time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

/// A template from its JSON text, as if from the file "test.json".
AssetRef<SceneTemplate> ParseTemplate(std::string_view json, const AssetResolver& findAsset = {});

/// The most memory that this process has held at once, in bytes. Each test runs in a process of its own, so a test
/// can bound what one step of it took.
size_t PeakResidentBytes();

/// Matches a vector whose components are all within `tolerance` of the expected ones.
testing::Matcher<float3> IsNear(float3 expected, float tolerance = 1e-4f);

} // namespace orrin::test

namespace glm {

template <int N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (int i = 0; i < N; ++i) {
        *out << (i == 0 ? "(" : ", ") << vector[i];
    }
    *out << ')';
}

} // namespace glm
