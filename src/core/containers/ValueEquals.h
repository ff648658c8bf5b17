#pragma once

#include <cmath>
#include <concepts>

namespace orrin {

/// The equality that the containers search by: `==`, except that a number that is NaN equals NaN. A vector with a NaN
/// in it still equals nothing.
template <class T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

} // namespace orrin
