/*
 * Renders two overlapping panels from different layers and reads pixels back, to show that the
 * layer decides the drawing order and that a full-screen form replaces the world with black.
 */
#include "FormsTest.h"
#include "engine/gfx/pipeline/Camera.h"
#include "support/GlTest.h"

namespace orrin::test {
namespace {

using FormPictureTest = WithGl<FormsTest>;

TEST_F(FormPictureTest, LayersDrawInOrderOverTheWorldOrTheEmptyCamera) {
    const auto panel = [](std::string_view color, float left, float right) {
        return fmt::format(R"({{"components": [{{"$type": "Image", "color": "{}"}}], "transform":
            {{"$type": "RectangleTransform", "anchorMin": [{}, 0], "anchorMax": [{}, 1], "sizeDelta": [0, 0]}}}})",
                           color, left, right);
    };
    const auto columns = [] {
        RunFrames(2);
        const Picture screen = ReadScreen();
        // One sample in each quarter of the width: the red panel covers the first two, the green
        // one the middle two.
        return std::array{screen(8, 32), screen(24, 32), screen(40, 32), screen(56, 32)};
    };
    const Color32 red{255, 0, 0, 255};
    const Color32 green{0, 255, 0, 255};
    Camera::main()->backgroundColor = k_White;
    AddForm("Tip", UILayer::Guide, UIType::Standalone, {}, panel("#FF0000FF", 0, 0.5f)).Open();
    ProbeForm& shop = AddForm("Shop", UILayer::Normal, UIType::FullScreen, {}, panel("#00FF00FF", 0.25f, 0.75f));
    EXPECT_THAT(columns(), testing::ElementsAre(IsColor(red), IsColor(red), IsColor(k_White), IsColor(k_White)));
    shop.Open();
    // Shop opens later but lies in a lower layer, so red wins the second column, where both
    // overlap. In the last column the white world has given way to the empty camera.
    EXPECT_THAT(columns(), testing::ElementsAre(IsColor(red), IsColor(red), IsColor(green), IsColor(k_Black)));
}

} // namespace
} // namespace orrin::test
