#include "content/FigureHeight.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

namespace orrin::content {
namespace {

/// The camera of writing-a-module.md stands 6 units in front of the figure and 1.5 above its feet, and looks, with a
/// field of view of 30 degrees from top to bottom, at a point 1 unit above them: the middle of a figure 2 units tall, a
/// person in metres.
constexpr float k_GuideDistance = 6;
constexpr float k_GuideEyeHeight = 1.5F;
constexpr float k_GuideTargetHeight = 1;
constexpr float k_GuideFieldOfView = 30;
constexpr float k_GuideHeight = 2;
/// Of what the view shows above the figure's feet, a figure whose every side is shorter than this part is a speck in
/// it.
constexpr float k_SpeckPart = 0.1F;

/// The camera looks down a little, so the top of its view is some 2.6 units above the feet where the figure stands.
float ViewTop() {
    const float down = std::atan((k_GuideEyeHeight - k_GuideTargetHeight) / k_GuideDistance);
    return k_GuideEyeHeight + k_GuideDistance * std::tan(glm::radians(k_GuideFieldOfView / 2) - down);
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

std::optional<std::string> GuideViewWarning(float3 size) {
    const float height = size.y;
    std::string warning;
    if (height > ViewTop()) {
        warning = fmt::format("{}, more than the {} above its feet that the view in writing-a-module.md shows",
                              DescribeHeight(height), Rounded(ViewTop()));
    } else if (Max(size.x, Max(size.y, size.z)) < k_SpeckPart * ViewTop()) {
        warning = fmt::format("{}, a speck in the view in writing-a-module.md, which shows {} above its feet",
                              DescribeHeight(height), Rounded(ViewTop()));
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
