#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrin::engine {

/// What in a glTF file's JSON the loader would reach out of bounds for, before it checks anything of it: a buffer of no
/// bytes, whose first byte it copies into, or an image whose view begins past the end of its buffer, where it takes
/// the address of the image's first byte. Nothing for JSON that it cannot parse, which the loader refuses itself.
std::optional<std::string> GltfBoundsProblem(std::string_view json);

} // namespace orrin::engine
