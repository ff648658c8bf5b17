#include "content/FigureHeight.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

namespace orrin::content {
namespace {

/// The camera of writing-a-module.md stands 6 units in front of the figure and looks, with a field of view of 30
/// degrees from top to bottom, at a point 1 unit above its feet: the middle of a figure 2 units tall, a person in
/// metres.
constexpr float k_GuideDistance = 6;
constexpr float k_GuideFieldOfView = 30;
constexpr float k_GuideHeight = 2;
/// Of what the view shows where the figure stands, a figure less tall than this part is a speck in it.
constexpr float k_SpeckPart = 0.1F;

/// Some 3.2 units.
float ViewHeight() {
    return 2 * k_GuideDistance * std::tan(glm::radians(k_GuideFieldOfView / 2));
}

/// To two figures, which is as near as a figure's height is told or a scale is chosen, or whole from 100 on, where two
/// would take an exponent.
std::string Rounded(float value) {
    const std::string rounded = fmt::format("{:.2g}", value);
    return value >= 1 && rounded.find('e') != rounded.npos ? fmt::format("{:.0f}", value) : rounded;
}

} // namespace

std::string DescribeHeight(float height) {
    const std::string rounded = Rounded(height);
    return fmt::format("{} unit{} tall", rounded, rounded == "1" ? "" : "s");
}

std::optional<std::string> GuideViewWarning(float height) {
    std::string warning;
    if (height > ViewHeight()) {
        warning = fmt::format("{}, more than the {} that the view in writing-a-module.md shows whole",
                              DescribeHeight(height), Rounded(ViewHeight()));
    } else if (height < k_SpeckPart * ViewHeight()) {
        warning = fmt::format("{}, a speck in the view in writing-a-module.md, which shows {} where it stands",
                              DescribeHeight(height), Rounded(ViewHeight()));
    } else {
        return std::nullopt;
    }
    if (height > 0) {
        warning += fmt::format("; a model's Scale of {} makes it {}, the height that the view is made for",
                               Rounded(k_GuideHeight / height), Rounded(k_GuideHeight));
    }
    return warning;
}

} // namespace orrin::content
