#pragma once

// For whoever holds pooled objects, which go back through their own `Release`. That call may reach the holder again.

#include <memory>
#include <utility>
#include <vector>

namespace orrin {

/// Releases the object, if there is one. The pointer is empty before the call.
template <class T>
void ReleaseAndClear(std::shared_ptr<T>& held) {
    if (const std::shared_ptr<T> taken = std::exchange(held, nullptr)) {
        taken->Release();
    }
}

/// Releases them in order, and empties the list.
template <class T>
void ReleaseAll(std::vector<std::shared_ptr<T>>& held) {
    for (size_t i = 0; i < held.size(); ++i) {
        ReleaseAndClear(held[i]);
    }
    held.clear();
}

/// Visits them in order. The action may change the list, or release all of it.
template <class T, class Action>
void ForEachHeld(const std::vector<std::shared_ptr<T>>& held, Action action) {
    for (size_t i = 0; i < held.size(); ++i) {
        if (const std::shared_ptr<T> object = held[i]) {
            action(*object);
        }
    }
}

} // namespace orrin
