#pragma once

namespace orrin {

/// Registers the components, assets and pooled object kinds of render/.
void RegisterRenderTypes();

} // namespace orrin
