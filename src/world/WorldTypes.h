#pragma once

namespace orrin {

/// Registers the components and data assets of world/ that content may name, and its kinds of pooled object.
void RegisterWorldTypes();

} // namespace orrin
