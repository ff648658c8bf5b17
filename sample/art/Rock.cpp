/*
 * Piles three tapering prisms, tilted differently, into one outlined model and writes it as glTF
 * text.
 */
#include "art/Art.h"
#include "art/Model.h"
#include "engine/base/files/Files.h"

namespace orrin::sample::art {

/// A heap of boulders within 1 of the origin.
void BuildRock(const std::string& assets) {
    constexpr Color32 k_Granite{168, 170, 176, 0};
    constexpr Color32 k_Basalt{138, 142, 154, 0};
    Model model{.isOutlined = true};
    // Each boulder starts 0.1 below the ground, so that its tilt lifts less of its base into view.
    model.Add(Shape::Prism(6, 0.8f, 0.42f, 1.25f).At({0, -0.1f, 0.1f}, {6, 10, -5}), k_Granite);
    model.Add(Shape::Prism(5, 0.45f, 0.25f, 0.7f).At({0.45f, -0.1f, -0.4f}, {-8, 40, -8}), k_Basalt);
    model.Add(Shape::Prism(5, 0.36f, 0.2f, 0.5f).At({-0.55f, -0.1f, -0.35f}, {0, 5, 10}), k_Basalt);
    Files::WriteText(assets + "/Battle/Rock.gltf", ToGltf(model));
}

} // namespace orrin::sample::art
