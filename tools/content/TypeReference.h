#pragma once

#include <span>
#include <string>

namespace orrin::content {

/// The registered types that content may name in "$type", each with its fields, those of its bases first, and the
/// kind of value that each takes, followed by the records that their fields hold. Only those named and their records,
/// when names are given; an unknown name throws `KeyError`.
std::string TypeReference(std::span<const std::string> names);

} // namespace orrin::content
