#pragma once

#include <optional>
#include <string>

namespace orrin::content {

/// For the note of a figure: "1.8 units tall".
std::string DescribeHeight(float height);

/// Warns of a figure that the view of a figure in docs/writing-a-module.md cannot show whole or shows as a speck, with
/// the model's `Scale` that brings it to the height that the view is made for.
std::optional<std::string> GuideViewWarning(float height);

} // namespace orrin::content
