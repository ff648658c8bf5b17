#pragma once

#include <functional>
#include <utility>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// Calls a copy, so that the callback may replace or clear the original while it runs.
template <class Signature, class... Args>
void CallIfSet(const std::function<Signature>& callback, Args&&... args) {
    if (const std::function<Signature> copy = callback) {
        copy(std::forward<Args>(args)...);
    }
}

} // namespace orrin::engine
