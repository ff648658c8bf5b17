#pragma once

union SDL_Event;

namespace orrin::engine {

class SdlHost;

/// Feeds `Input` from SDL.
namespace SdlInput {

/// Lends SDL's clipboard and text input to `Input`, from when its video has started until before it stops.
void Connect();
void Disconnect();

/// Passes over the events that are not input.
void HandleEvent(const SDL_Event& event, const SdlHost& host);

} // namespace SdlInput

} // namespace orrin::engine
