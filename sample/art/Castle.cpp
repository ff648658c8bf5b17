/*
 * Builds the set of a cutscene from simple shapes and writes it as three glTF files: the roads and
 * pond, the castle with its woods and cottages, and the bars of the gate. The first two share one
 * coordinate frame, while the portcullis is made around its own origin, with its foot at height 0.
 */
#include "art/Art.h"
#include "art/Model.h"
#include "art/Palette.h"
#include "art/Props.h"
#include "engine/base/files/Files.h"
#include "engine/math/Random.h"
#include "world/atmosphere/CustomCruveLine.h"

namespace orrin::sample::art {
namespace {

using namespace Palette;

/// The gate stands across the z axis.
constexpr float k_WallZ = 4;
// The pond lies at twice this height, above the disc of road beneath it, because faces in one
// plane would flicker.
constexpr float k_AboveGrass = 0.02f;

/// A strip along the Bezier curve of four points.
Shape Road(float3 a, float3 b, float3 c, float3 d) {
    constexpr float k_Pieces = 24;
    // Gives a point on one border of the road: the curve's middle, moved 0.9 to a side across its
    // heading. Neighbouring pieces ask for the same points, so no gap opens between them.
    const auto edge = [&](float piece, float side) {
        float3 middle{};
        quaternion heading;
        CustomCruveLine::GetCubicCurvePoint(a, b, c, d, piece / k_Pieces, middle, heading);
        return middle + heading * float3(0.9f * side, k_AboveGrass, 0);
    };
    Shape road;
    for (float i = 0; i < k_Pieces; ++i) {
        road.faces.push_back({edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1)});
    }
    return road;
}

Model Grounds() {
    const auto disc = [](float radius, float3 place) { return Shape::Cone(20, radius, 0.001f).At(place); };
    Model model;
    // Each of the three roads starts where the one before it ends. The control points beside a
    // joint lie on one line through it, here (-15, 1), (-10, -4) and (-5, -9) in x and z, so the
    // road has no kink there.
    model.Add(Road({-34, 0, -2}, {-22, 0, 3}, {-15, 0, 1}, {-10, 0, -4}), k_Road);
    // The messenger's curve.
    model.Add(Road({-10, 0, -4}, {-5, 0, -9}, {0, 0, -6}, {0, 0, 1}), k_Road);
    model.Add(Road({0, 0, 1}, {0, 0, 2}, {0, 0, 4}, {0, 0, 5}), k_Road);
    model.Add(disc(4, {0, k_AboveGrass, 8}), k_Road);
    model.Add(disc(2.6f, {6.5f, k_AboveGrass, -3}), k_Road);
    model.Add(disc(2.3f, {6.5f, 2 * k_AboveGrass, -3}), k_Pond);
    return model;
}

void AddWalls(Model& model) {
    model.Add(Shape::Box({2.4f, 1, 1}).At({0, 2.6f, k_WallZ}), k_Stone);
    model.Add(Shape::Cone(6, 0.3f, 0.1f).At({0, 2.6f, k_WallZ - 0.5f}, {-90, 0, 0}), k_Gold);
    for (const float side : {-1.0f, 1.0f}) {
        AddTower(model, {side * 1.9f, 0, k_WallZ}, 0.85f, 3.4f);
        AddTower(model, {side * 8, 0, k_WallZ}, 1, 2.8f);
        AddTower(model, {side * 8, 0, k_WallZ + 9}, 1, 2.8f);
        model.Add(Shape::Box({6, 2, 0.7f}).At({side * 5, 1, k_WallZ}), k_Stone);
        model.Add(Shape::Box({0.7f, 2, 9}).At({side * 8, 1, k_WallZ + 4.5f}), k_Stone);
        model.Add(Shape::Box({8, 2, 0.7f}).At({side * 4, 1, k_WallZ + 9}), k_Stone);
        model.Add(Shape::Box({0.7f, 1.2f, 0.06f}).At({side * 4.9f, 1.3f, k_WallZ - 0.38f}), k_Tile);
        // Five merlons a side, at 3.3, 4.1, 4.9, 5.7 and 6.5 from the middle. Their feet, at 2.17
        // - 0.175 = 1.995, sink just below the wall's top at 2.
        for (float x = 3.3f; x < 7; x += 0.8f) {
            model.Add(Shape::Box({0.45f, 0.35f, 0.7f}).At({side * x, 2.17f, k_WallZ}), k_Stone);
        }
    }
    AddTower(model, {0, 0, k_WallZ + 8}, 1.6f, 4);
}

/// A ring of pines that leaves the side of the cameras open.
void AddWoods(Model& model) {
    Random random(7);
    for (int i = 0; i < 70; ++i) {
        // Turns a point 13 to 22 ahead about the y axis, then shifts the ring by 3. The arc from
        // -88 to 118 degrees leaves 154 degrees open, towards negative z.
        const float3 foot = FromEuler({0, random.NextFloat(-88, 118), 0}) * float3(0, 0, random.NextFloat(13, 22));
        AddPine(model, foot + 3.0f * k_Forward, random.NextFloat(0.8f, 1.4f), k_Needles[i % 3]);
    }
}

Model Castle() {
    Model model{.isOutlined = true};
    AddWalls(model);
    AddWoods(model);
    AddCottage(model, {-5.5f, 0, -1.5f}, -10);
    AddCottage(model, {-9, 0, 0}, 25);
    AddCottage(model, {-4.8f, 0, 9}, -70);
    AddCottage(model, {4.8f, 0, 9}, 70);
    return model;
}

Model Portcullis() {
    Model model{.isOutlined = true};
    for (float i = 0; i < 5; ++i) {
        model.Add(Shape::Box({0.09f, 2.1f, 0.08f}).At({0.4f * i - 0.8f, 1.05f, 0}), k_Leather);
        // Slightly deeper than the upright bars, 0.1 against 0.08, so that their front faces do
        // not coincide where they cross.
        model.Add(Shape::Box({2.1f, 0.09f, 0.1f}).At({0, 0.3f + 0.4f * i, 0}), k_Leather);
    }
    return model;
}

} // namespace

void BuildCastle(const std::string& assets) {
    Files::WriteText(assets + "/Cutscene/Grounds.gltf", ToGltf(Grounds()));
    Files::WriteText(assets + "/Cutscene/Castle.gltf", ToGltf(Castle()));
    Files::WriteText(assets + "/Cutscene/Portcullis.gltf", ToGltf(Portcullis()));
}

} // namespace orrin::sample::art
