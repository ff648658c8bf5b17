#pragma once

namespace orrin::engine {

/// Registers the engine's components and assets, folder by folder, so that content can name them. May be repeated.
void RegisterEngineTypes();

} // namespace orrin::engine
