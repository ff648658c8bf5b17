#pragma once

namespace orrin {

/// Registers every type that content may name, the engine's included. May be repeated.
void RegisterFrameworkTypes();

/// What a host does before it loads the start scene: registers the types, applies the packaged settings, sets the
/// render pipeline and hands the four stages to `Core`.
void InstallFramework();

} // namespace orrin
