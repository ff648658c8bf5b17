#pragma once

#include "engine/assets/Operation.h"

namespace orrin::AssetHandleExt {

/// Runs the action inside this call when the operation is done, else when it completes. Nothing for an invalid handle.
template <class R, class Action>
void ExtSetComplete(const OperationHandle<R>& handle, Action&& action) {
    handle.OnCompleted(std::forward<Action>(action));
}

} // namespace orrin::AssetHandleExt
