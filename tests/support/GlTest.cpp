/*
 * Sets up an off-screen host for tests that draw, saves a last picture on request, and compares
 * and prints pixel colours.
 */
#include "support/GlTest.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/app/Application.h"
#include "engine/base/strings/Text.h"

namespace orrin::test {

MATCHER_P2(IsColorWithin, tolerance, expected, "") {
    // The largest of the three channel differences decides; alpha is not compared. The subtraction
    // is done in int, so it can go below zero.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

testing::Matcher<Color32> IsColor(Color32 expected, int tolerance) {
    return IsColorWithin(tolerance, expected);
}

testing::Matcher<Color32> IsColor(Color expected, int tolerance) {
    return IsColor(ToColor32(expected), tolerance);
}

GlScreen::GlScreen(int2 size) {
    Screen::SetResolution(size.x, size.y, false);
    // The host is optional so that it can be made here, after the resolution is set.
    m_Host.emplace(SdlHost::Settings{.isOffscreen = true});
}

GlScreen::~GlScreen() {
    if (const char* folder = std::getenv("ORRIN_PICTURES")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // A slash in the name of a parameterised test would be read as a folder:
        // "Sizes/HudTest.Draws/0" becomes "Sizes-HudTest.Draws-0".
        const std::string name = Text::Replace(fmt::format("{}.{}", test.test_suite_name(), test.name()), "/", "-");
        RunGuarded([&] { m_Host->SaveScreenshot(fmt::format("{}/{}.png", folder, name)); });
    }
}

} // namespace orrin::test

// GoogleTest finds this by argument-dependent lookup and shows the channels as numbers when an
// expectation fails.
void orrin::engine::PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}
