#pragma once

namespace orrin {

/// Registers the components and data assets of sim/ that content may name.
void RegisterSimTypes();

} // namespace orrin
