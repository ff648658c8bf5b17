#pragma once

#include "engine/gfx/device/GraphicsDevice.h"

namespace orrin::engine {

/// The OpenGL ES 3.0 back end, on the context that is current. That context must outlive it.
std::unique_ptr<GraphicsDevice> CreateGlDevice();

/// Whether the window of the current context encodes what is drawn into it.
bool IsGlWindowSrgb();

} // namespace orrin::engine
