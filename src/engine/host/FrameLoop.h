#pragma once

#include "engine/base/Prelude.h"

/// What a host calls: the player, a test or a benchmark. Main thread only, and never from inside a frame.
namespace orrin::engine::FrameLoop {

/// Advances the clocks and runs every `FrameStep` in order. What a step's listener throws goes to the console.
void RunFrame();

/// The application goes to the background or comes back. Saying the same twice does nothing.
void SetPaused(bool isPaused);
bool isPaused();

/// Pauses, runs the quit hooks and the quitting notification, destroys the scene and shuts the engine down. Once.
void Shutdown();

} // namespace orrin::engine::FrameLoop
