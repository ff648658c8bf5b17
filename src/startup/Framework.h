#pragma once

namespace orrin {

/// Registers every type that content may name, the engine's included. May be repeated.
void RegisterFrameworkTypes();

} // namespace orrin
