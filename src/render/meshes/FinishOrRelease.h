#pragma once

#include "core/objects/IRenderObject.h"

namespace orrin {

/// Runs the last steps of making a render object. When they throw nobody gets the object, so it is released rather than
/// left on the screen.
template <class Finish>
void FinishOrRelease(IRenderObject& object, Finish finish) {
    try {
        finish();
    } catch (...) {
        object.Release();
        throw;
    }
}

} // namespace orrin
