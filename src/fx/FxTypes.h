#pragma once

namespace orrin {

/// Registers the components and data assets of fx/ that content may name.
void RegisterFxTypes();

} // namespace orrin
