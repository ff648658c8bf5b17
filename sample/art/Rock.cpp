#include "art/Art.h"
#include "art/Model.h"
#include "engine/base/Files.h"

namespace orrin::sample::art {

/// A heap of boulders within 1 of the origin.
void BuildRock(const std::string& assets) {
    constexpr Color32 k_Granite{168, 170, 176, 0};
    constexpr Color32 k_Basalt{138, 142, 154, 0};
    Model model{.isOutlined = true};
    model.Add(Shape::Prism(6, 0.8F, 0.42F, 1.25F).At({0, -0.1F, 0.1F}, {6, 10, -5}), k_Granite);
    model.Add(Shape::Prism(5, 0.45F, 0.25F, 0.7F).At({0.45F, -0.1F, -0.4F}, {-8, 40, -8}), k_Basalt);
    model.Add(Shape::Prism(5, 0.36F, 0.2F, 0.5F).At({-0.55F, -0.1F, -0.35F}, {0, 5, 10}), k_Basalt);
    Files::WriteText(assets + "/Battle/Rock.gltf", ToGltf(model));
}

} // namespace orrin::sample::art
