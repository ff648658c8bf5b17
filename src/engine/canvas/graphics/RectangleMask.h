#pragma once

#include "engine/canvas/CanvasBehaviour.h"

namespace orrin::engine {

/// Clips the maskable graphics below it to its rectangle, for the eye and for pointers. The clip stays upright in the
/// root canvas, and does not reach into a canvas that has its own sorting.
class RectangleMask : public CanvasBehaviour {
protected:
    void OnEnabled() override { NoteDrawnContentChanged(); }
    void OnDisabled() override { NoteDrawnContentChanged(); }
};

} // namespace orrin::engine
