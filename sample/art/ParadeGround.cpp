#include "art/Art.h"
#include "art/Lightmap.h"
#include "art/Palette.h"
#include "engine/base/Files.h"
#include "engine/math/Random.h"

namespace orrin::sample::art {
namespace {

using Palette::k_Gold, Palette::k_Ink, Palette::k_Leather;

constexpr Color32 k_Stone{240, 232, 216, 0};
constexpr Color32 k_Tile{222, 100, 68, 0};
constexpr Color32 k_Slate{70, 112, 200, 0};
/// As in "Places/Lighting".
constexpr float3 k_SunAngles{44, 55, 0};

void AddBlock(Model& model, float3 foot, float3 size, Color32 color) {
    model.Add(Shape::Box(size).At(foot + size.y / 2 * k_Up), color);
}

void AddTurret(Model& model, float3 foot, float radius, float height) {
    const float3 top = foot + height * k_Up;
    model.Add(Shape::Prism(8, radius * 1.12F, radius, height).At(foot), k_Stone);
    model.Add(Shape::Cone(8, radius * 1.35F, radius * 2).At(top), k_Tile);
    AddBlock(model, top + float3(0, -1.1F, -radius), {0.26F, 0.6F, 0.14F}, k_Ink);
}

Model Keep() {
    Model model{.isOutlined = true, .isLightmapped = true};
    AddBlock(model, {}, {9, 2.4F, 4}, k_Stone);
    AddBlock(model, {0, 2.4F, 0.6F}, {4.4F, 2, 2.6F}, k_Stone);
    model.Add(Shape::Prism(4, 1.6F, 0.5F, 1.3F).At({0, 4.4F, 0.6F}, {}, {1.6F, 1, 1}), k_Tile);
    AddTurret(model, {2.2F, 2.4F, 1.2F}, 0.8F, 3.6F);
    AddBlock(model, {0, 0, -2.3F}, {2.6F, 3, 1}, k_Stone);
    AddBlock(model, {0, 0, -2.8F}, {1.3F, 1.8F, 0.1F}, k_Leather);
    model.Add(Shape::Cone(6, 0.3F, 0.1F).At({0, 2.4F, -2.8F}, {-90, 0, 0}), k_Gold);
    for (const float side : {-1.0F, 1.0F}) {
        AddTurret(model, {side * 4.5F, 0, -2}, 0.95F, 3.4F);
        AddTurret(model, {side * 4.5F, 0, 2}, 0.95F, 3.4F);
        AddBlock(model, {side * 2.4F, 0.8F, -2.03F}, {0.8F, 1.4F, 0.06F}, k_Slate);
        AddBlock(model, {side * 1.1F, 3.2F, -0.7F}, {0.45F, 0.75F, 0.1F}, k_Ink);
        for (const float3 foot : {float3(0.95F, 3, -2.55F), float3(1.95F, 2.4F, -1.8F), float3(2.95F, 2.4F, -1.8F)}) {
            AddBlock(model, foot * float3(side, 1, 1), {0.6F, 0.4F, 0.4F}, k_Stone);
        }
    }
    return model;
}

void AddTree(Model& model, float3 foot, Random& random) {
    constexpr Color32 k_Leaves[] = {{52, 122, 82, 0}, {74, 144, 76, 0}, {44, 104, 84, 0}, {226, 164, 62, 0}};
    const float3 scale(random.NextFloat(0.9F, 1.5F));
    const float3 turn(0, random.NextFloat(0, 60), 0);
    const Color32 leaves = k_Leaves[random.NextInt(10) / 3];
    model.Add(Shape::Prism(4, 0.13F, 0.13F, 0.5F).At(foot, turn, scale), k_Leather);
    model.Add(Shape::Cone(6, 0.85F, 1.4F).At(0.5F * k_Up).At(foot, turn, scale), leaves);
    model.Add(Shape::Cone(6, 0.6F, 1.3F).At(1.25F * k_Up).At(foot, turn, scale), leaves);
}

/// Beyond the road, and beside the keep.
Model Woods() {
    Model model{.isOutlined = true};
    Random random(11);
    for (int i = 0; i < 170; ++i) {
        const float3 outward = FromEuler({0, random.NextFloat(-135, 135), 0}) * k_Forward;
        AddTree(model, outward * (float3(24, 0, 19) + random.NextFloat(0, 14)), random);
    }
    for (const float3 foot :
         {float3(-8, 0, 6), float3(-10, 0, 3.5F), float3(-12, 0, 1), float3(8.5F, 0, 5), float3(11, 0, 2)}) {
        AddTree(model, foot, random);
    }
    return model;
}

Model Brazier() {
    Model model{.isOutlined = true};
    model.Add(Shape::Prism(4, 0.2F, 0.07F, 1.4F), k_Leather);
    model.Add(Shape::Prism(6, 0.1F, 0.32F, 0.3F).At(1.4F * k_Up), k_Gold);
    return model;
}

} // namespace

void BuildParadeGround(const std::string& assets) {
    Files::WriteText(assets + "/Parade/KeepMesh.gltf", ToGltf(Keep()));
    Lightmap::Bake(assets + "/Parade/KeepLight.png", Keep(), FromEuler(k_SunAngles) * -k_Forward);
    Files::WriteText(assets + "/Parade/Woods.gltf", ToGltf(Woods()));
    Files::WriteText(assets + "/Parade/BrazierMesh.gltf", ToGltf(Brazier()));
}

} // namespace orrin::sample::art
