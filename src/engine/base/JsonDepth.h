#pragma once

#include <string_view>

namespace orrin::engine {

/// Everything that walks a JSON document recurses, so hostile nesting has to stop at the door.
inline constexpr int k_MaxJsonDepth = 256;

/// Looks at the brackets only, so it is safe for any text.
bool IsJsonNestedTooDeeply(std::string_view text);

} // namespace orrin::engine
