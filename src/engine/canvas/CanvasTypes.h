#pragma once

namespace orrin::engine {

/// Lets content name the components of the canvas and of its events.
void RegisterCanvasTypes();

} // namespace orrin::engine
