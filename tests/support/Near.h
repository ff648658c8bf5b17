#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/Vector.h"

namespace glm {

/// So that a failed expectation shows a vector's numbers and not its bytes.
template <int N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (int i = 0; i < N; ++i) {
        *out << (i == 0 ? "(" : ", ") << vector[i];
    }
    *out << ")";
}

} // namespace glm

namespace orrin::test {

/// `EXPECT_THAT(position, Near(float3(1, 2, 3), 0.01f))`.
MATCHER_P2(Near, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Distance(arg, expected) <= tolerance;
}

template <int N>
auto Near(glm::vec<N, float> expected) {
    return Near(expected, 1e-4f);
}

} // namespace orrin::test
