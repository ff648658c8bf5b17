#pragma once

namespace orrin::engine {

/// Lets content name the text components and assets, and load font files.
void RegisterTextTypes();

} // namespace orrin::engine
