#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orrin::engine {

/// Everything that walks a JSON document recurses, so hostile nesting has to stop at the door.
inline constexpr int k_MaxJsonDepth = 256;

/// What is wrong with the tree that parsing `text` would build: nesting deeper than `k_MaxJsonDepth`, or more values
/// than `maxValues`, each of which takes tens of bytes once parsed. Looks at the brackets and commas only, so it is
/// safe for any text.
std::optional<std::string> JsonShapeProblem(std::string_view text, uint64_t maxValues);

} // namespace orrin::engine
