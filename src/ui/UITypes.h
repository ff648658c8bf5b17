#pragma once

namespace orrin {

/// Registers the components and data assets of ui/ that content may name.
void RegisterUITypes();

} // namespace orrin
