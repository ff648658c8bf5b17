/*
 * Builds the keep, the woods and a brazier out of simple shapes and writes them as glTF files,
 * along with a baked light picture for the keep. Small helpers add blocks, turrets and trees to a
 * model by the point on which they stand. Nothing varies between runs: the keep is made of
 * constants, and the woods draw from a fixed seed.
 */
#include "art/Art.h"
#include "art/Lightmap.h"
#include "art/Palette.h"
#include "engine/base/files/Files.h"
#include "engine/math/Random.h"

namespace orrin::sample::art {
namespace {

using Palette::k_Gold, Palette::k_Ink, Palette::k_Leather;

// These three share their names with colours in `Palette`, which is why the using above picks out
// single names.
constexpr Color32 k_Stone{240, 232, 216, 0};
constexpr Color32 k_Tile{222, 100, 68, 0};
constexpr Color32 k_Slate{70, 112, 200, 0};
/// As in "Places/Lighting".
constexpr float3 k_SunAngles{44, 55, 0};

// A box is centred on its place, so it is raised by half its height: a block 2.4 high moves up
// 1.2.
void AddBlock(Model& model, float3 foot, float3 size, Color32 color) {
    model.Add(Shape::Box(size).At(foot + size.y / 2 * k_Up), color);
}

void AddTurret(Model& model, float3 foot, float radius, float height) {
    const float3 top = foot + height * k_Up;
    model.Add(Shape::Prism(8, radius * 1.12f, radius, height).At(foot), k_Stone);
    model.Add(Shape::Cone(8, radius * 1.35f, radius * 2).At(top), k_Tile);
    // The window lies on the side towards -z, where the keep has its gate.
    AddBlock(model, top + float3(0, -1.1f, -radius), {0.26f, 0.6f, 0.14f}, k_Ink);
}

Model Keep() {
    Model model{.isOutlined = true, .isLightmapped = true};
    AddBlock(model, {}, {9, 2.4f, 4}, k_Stone);
    AddBlock(model, {0, 2.4f, 0.6f}, {4.4f, 2, 2.6f}, k_Stone);
    model.Add(Shape::Prism(4, 1.6f, 0.5f, 1.3f).At({0, 4.4f, 0.6f}, {}, {1.6f, 1, 1}), k_Tile);
    AddTurret(model, {2.2f, 2.4f, 1.2f}, 0.8f, 3.6f);
    AddBlock(model, {0, 0, -2.3f}, {2.6f, 3, 1}, k_Stone);
    // The gatehouse ends at z = -2.8 and this door at -2.85, so it stands out a little and isn't
    // hidden in the wall.
    AddBlock(model, {0, 0, -2.8f}, {1.3f, 1.8f, 0.1f}, k_Leather);
    model.Add(Shape::Cone(6, 0.3f, 0.1f).At({0, 2.4f, -2.8f}, {-90, 0, 0}), k_Gold);
    for (const float side : {-1.0f, 1.0f}) {
        AddTurret(model, {side * 4.5f, 0, -2}, 0.95f, 3.4f);
        AddTurret(model, {side * 4.5f, 0, 2}, 0.95f, 3.4f);
        AddBlock(model, {side * 2.4f, 0.8f, -2.03f}, {0.8f, 1.4f, 0.06f}, k_Slate);
        AddBlock(model, {side * 1.1f, 3.2f, -0.7f}, {0.45f, 0.75f, 0.1f}, k_Ink);
        for (const float3 foot : {float3(0.95f, 3, -2.55f), float3(1.95f, 2.4f, -1.8f), float3(2.95f, 2.4f, -1.8f)}) {
            // Multiplying by `side` mirrors the place from right to left. The heights are those of
            // the roofs below: 3 on the gatehouse, 2.4 on the main block.
            AddBlock(model, foot * float3(side, 1, 1), {0.6f, 0.4f, 0.4f}, k_Stone);
        }
    }
    return model;
}

// The order of the draws matters: one more or one fewer changes every tree that comes after.
void AddTree(Model& model, float3 foot, Random& random) {
    constexpr Color32 k_Leaves[] = {{52, 122, 82, 0}, {74, 144, 76, 0}, {44, 104, 84, 0}, {226, 164, 62, 0}};
    const float3 scale(random.NextFloat(0.9f, 1.5f));
    const float3 turn(0, random.NextFloat(0, 60), 0);
    // Of the draws 0 to 9, each green gets three, and the yellow just the 9.
    const Color32 leaves = k_Leaves[random.NextInt(10) / 3];
    model.Add(Shape::Prism(4, 0.13f, 0.13f, 0.5f).At(foot, turn, scale), k_Leather);
    // Lifted first and placed second, so the lift grows with the tree: at scale 1.5 the crown
    // starts at 0.75.
    model.Add(Shape::Cone(6, 0.85f, 1.4f).At(0.5f * k_Up).At(foot, turn, scale), leaves);
    model.Add(Shape::Cone(6, 0.6f, 1.3f).At(1.25f * k_Up).At(foot, turn, scale), leaves);
}

/// Beyond the road, and beside the keep.
Model Woods() {
    Model model{.isOutlined = true};
    Random random(11);
    for (int i = 0; i < 170; ++i) {
        // Leaves a gap of 90 degrees opposite `k_Forward`. The trees stand in an oval band, 24 to
        // 38 out along x and 19 to 33 along z.
        const float3 outward = FromEuler({0, random.NextFloat(-135, 135), 0}) * k_Forward;
        AddTree(model, outward * (float3(24, 0, 19) + random.NextFloat(0, 14)), random);
    }
    for (const float3 foot :
         {float3(-8, 0, 6), float3(-10, 0, 3.5f), float3(-12, 0, 1), float3(8.5f, 0, 5), float3(11, 0, 2)}) {
        AddTree(model, foot, random);
    }
    return model;
}

Model Brazier() {
    Model model{.isOutlined = true};
    model.Add(Shape::Prism(4, 0.2f, 0.07f, 1.4f), k_Leather);
    model.Add(Shape::Prism(6, 0.1f, 0.32f, 0.3f).At(1.4f * k_Up), k_Gold);
    return model;
}

} // namespace

void BuildParadeGround(const std::string& assets) {
    Files::WriteText(assets + "/Parade/KeepMesh.gltf", ToGltf(Keep()));
    // `Keep` runs a second time and yields the same faces, so the picture fits the coordinates in
    // the mesh. Light travels along the turned forward axis, and the way to the sun is the
    // opposite.
    Lightmap::Bake(assets + "/Parade/KeepLight.png", Keep(), FromEuler(k_SunAngles) * -k_Forward);
    Files::WriteText(assets + "/Parade/Woods.gltf", ToGltf(Woods()));
    Files::WriteText(assets + "/Parade/BrazierMesh.gltf", ToGltf(Brazier()));
}

} // namespace orrin::sample::art
