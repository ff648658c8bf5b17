#pragma once

#include <algorithm>
#include <functional>

#include "engine/base/Prelude.h"

namespace orrin {

/// The index of the first element that equals `value`, or whose `member` does; -1 when there is none.
template <class Sequence, class Value, class Member = std::identity>
int32_t IndexOf(const Sequence& sequence, const Value& value, Member member = {}) {
    const auto found = std::ranges::find(sequence, value, member);
    return found == std::end(sequence) ? -1 : static_cast<int32_t>(found - std::begin(sequence));
}

/// Whether `index` is a subscript of the sequence.
template <class Sequence>
bool HasIndex(const Sequence& sequence, int32_t index) {
    return index >= 0 && index < std::ssize(sequence);
}

} // namespace orrin
