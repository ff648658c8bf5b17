#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace orrin::content {

/// For the note of a figure: "1.8 units tall".
std::string DescribeHeight(float height);

/// Warns of a figure of this size that the view of a figure in docs/writing-a-module.md cannot show whole or shows as a
/// speck, with the model's `Scale` that brings it to the height that the view is made for. A figure lying down is
/// low, and long enough to be seen.
std::optional<std::string> GuideViewWarning(float3 size);

} // namespace orrin::content
