#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// A pair that, unlike `std::pair`, is a plain record whenever its members are, so jobs can work on it in place.
template <class TKey, class TValue>
struct KeyValueInfo {
    TKey Key{};
    TValue Value{};
};

} // namespace orrin
