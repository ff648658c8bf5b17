#pragma once

namespace orrin {

/// Registers the components and data assets of core/ that content may name.
void RegisterCoreTypes();

} // namespace orrin
