/*
 * Builds the sample's props as named models made of a few coloured shapes. `MakeProps` lists them,
 * and `Solid` or `Flat` makes an empty model, lets a build function fill it and returns it under
 * its name. Solid props are outlined, flat ones are not. Towers, cottages and pines have functions
 * that take a place, so they can also be added to a larger model. The outline from `LakeShore`
 * shapes both the lake and the square.
 */
#include "art/Props.h"

#include "art/Palette.h"

namespace orrin::sample::art {
namespace {

using namespace Palette;

// All of `Palette` is in scope here, so these names must differ from the ones there, or their use
// becomes ambiguous.
constexpr Color32 k_Leaves{120, 172, 72, 0};
constexpr Color32 k_Blades{84, 146, 62, 0};
constexpr Color32 k_Boulder{158, 160, 162, 0};
constexpr Color32 k_Shallows{134, 200, 218, 0};
constexpr Color32 k_Soil{150, 112, 72, 0};
constexpr Color32 k_Wheat{232, 198, 92, 0};

/// Flat things lie on each other in layers this thick.
constexpr float k_Coat = 0.03f;

// Takes a plain function pointer, so a lambda passed here can't capture anything.
Prop Solid(std::string name, void (*build)(Model&)) {
    Prop prop{std::move(name), {.isOutlined = true}};
    build(prop.model);
    return prop;
}

Prop Flat(std::string name, void (*build)(Model&)) {
    Prop prop{std::move(name), {}, true};
    build(prop.model);
    return prop;
}

/// A level fan around the origin, out to the lake's shore times `scale`.
Shape Blot(float scale, float coats) {
    // 360 / 9 makes 40 triangles, each starting where the one before ended. The order of the
    // corners decides which side faces up, and swapping the two shore points would turn the fan
    // over.
    constexpr float k_Step = 9;
    Shape blot;
    for (float degrees = 0; degrees < 360; degrees += k_Step) {
        blot.faces.push_back({float3(0), LakeShore(degrees) * scale, LakeShore(degrees + k_Step) * scale});
    }
    return blot.At(coats * k_Coat * k_Up);
}

void BuildOak(Model& model) {
    model.Add(Shape::Prism(4, 0.16f, 0.13f, 0.8f), k_Leather);
    model.Add(Shape::Prism(6, 0.55f, 1, 0.6f).At(0.7f * k_Up), k_Leaves);
    model.Add(Shape::Prism(6, 1, 0.45f, 0.9f).At(1.3f * k_Up), k_Leaves);
}

void BuildMountain(Model& model) {
    // Each peak holds x, z, the radius at the foot and the height. The rock takes 70% of the
    // height and narrows to 30% of the radius, so the white cone carries on at the same slope: a
    // peak of radius 6 and height 8 is rock up to 5.6, where its radius is 1.8.
    for (const float4 peak : {float4(0, 0, 6, 8), float4(5.5f, -2, 4, 5), float4(-5, -1.5f, 3.6f, 4)}) {
        const float3 foot(peak.x, 0, peak.y);
        const float3 turn(0, peak.w * 40, 0);
        model.Add(Shape::Prism(5, peak.z, peak.z * 0.3f, peak.w * 0.7f).At(foot, turn), k_Boulder);
        model.Add(Shape::Cone(5, peak.z * 0.3f, peak.w * 0.3f).At(foot + peak.w * 0.7f * k_Up, turn), k_Livery);
    }
}

void BuildHall(Model& model) {
    model.Add(Shape::Box({3.6f, 1.8f, 3}).At({0, 0.9f, 0}), k_Plaster);
    model.Add(Shape::Prism(4, 2.1f, 0.7f, 1.3f).At({0, 1.8f, 0}, {}, {1, 1, 0.85f}), k_Slate);
    model.Add(Shape::Box({0.9f, 1.3f, 0.1f}).At({0, 0.65f, -1.5f}), k_Leather);
    for (const float x : {-1.15f, 1.15f}) {
        model.Add(Shape::Box({0.5f, 0.55f, 0.1f}).At({x, 1.1f, -1.5f}), k_Gold);
    }
    // The roof ends at 3.1, so the tower's foot sinks 0.1 into it and leaves no gap.
    AddTower(model, {0, 3, 0}, 0.45f, 0.7f);
}

void BuildWall(Model& model) {
    model.Add(Shape::Box({8, 2, 0.7f}).At(k_Up), k_Stone);
    // Eight battlements, from -3.5 to 3.5. The half step left at each end keeps the spacing even
    // when walls 8 long stand in a row. They reach 0.005 into the wall below.
    for (float x = -3.5f; x < 4; ++x) {
        model.Add(Shape::Box({0.55f, 0.35f, 0.7f}).At({x, 2.17f, 0}), k_Stone);
    }
}

void BuildWell(Model& model) {
    model.Add(Shape::Prism(8, 0.7f, 0.7f, 0.5f), k_Stone);
    // 0.02 higher than the stone, which is solid and would otherwise hide the water.
    model.Add(Shape::Prism(8, 0.5f, 0.5f, 0.52f), k_Pond);
    for (const float x : {-0.6f, 0.6f}) {
        model.Add(Shape::Box({0.1f, 1.1f, 0.1f}).At({x, 1, 0}), k_Leather);
    }
    model.Add(Shape::Cone(4, 0.75f, 0.5f).At(1.55f * k_Up, {}, {1, 1, 0.6f}), k_Tile);
}

void BuildField(Model& model) {
    model.Add(Shape::Box({7, 0.1f, 5.4f}), k_Soil);
    // Five rows, from -2 to 2, each a short prism stretched along x.
    for (float z = -2; z < 3; ++z) {
        model.Add(Shape::Prism(4, 0.5f, 0.47f, 0.35f).At({0, 0, z}, {}, {6.4f, 1, 0.65f}), k_Wheat);
    }
}

void BuildTuft(Model& model) {
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        // Each blade is tilted and moved off the middle first, then turned about the origin, which
        // spreads the three evenly.
        model.Add(Shape::Cone(3, 0.06f, 0.5f).At({0, 0, 0.06f}, {22, 0, 0}).At({}, {0, yaw, 0}), k_Blades);
    }
    model.Add(Shape::Cone(4, 0.07f, 0.08f).At(0.5f * k_Up), k_Plaster);
}

// Looks towards +z, whereas the doors of the hall and the cottage are on the side of -z.
void BuildSwan(Model& model) {
    model.Add(Shape::Prism(6, 0.36f, 0.28f, 0.4f).At({}, {}, {1, 1, 1.6f}), k_Livery);
    model.Add(Shape::Box({0.14f, 0.6f, 0.14f}).At({0, 0.6f, 0.4f}), k_Livery);
    model.Add(Shape::Box({0.22f, 0.2f, 0.3f}).At({0, 0.95f, 0.46f}), k_Livery);
    model.Add(Shape::Cone(4, 0.07f, 0.25f).At({0, 0.93f, 0.6f}, {90, 0, 0}), k_Tile);
}

// Each smaller blot lies one coat above the last, so the larger ones show as rings around it and
// no two share a height.
void PaintLake(Model& model) {
    model.Add(Blot(1.1f, 1), k_Road);
    model.Add(Blot(1, 2), k_Shallows);
    model.Add(Blot(0.84f, 3), k_Pond);
}

} // namespace

void AddTower(Model& model, float3 foot, float radius, float height) {
    model.Add(Shape::Prism(8, radius * 1.1f, radius, height).At(foot), k_Stone);
    model.Add(Shape::Cone(8, radius * 1.3f, radius * 1.9f).At(foot + height * k_Up), k_Slate);
    model.Add(Shape::Box({0.2f, 0.5f, 0.1f}).At(foot + float3(0, height * 0.75f, -radius)), k_Ink);
}

void AddCottage(Model& model, float3 foot, float yaw) {
    const float3 turn{0, yaw, 0};
    model.Add(Shape::Box({2, 1.4f, 1.8f}).At(foot + 0.7f * k_Up, turn), k_Plaster);
    model.Add(Shape::Prism(4, 1.25f, 0.15f, 1.1f).At(foot + 1.4f * k_Up, turn), k_Tile);
    // The door is off the cottage's axis, so it is set in place first and then turned with the
    // house. The walls and roof stand on the axis and need just one step.
    model.Add(Shape::Box({0.55f, 1, 0.1f}).At({0, 0.5f, -0.9f}).At(foot, turn), k_Leather);
}

void AddPine(Model& model, float3 foot, float scale, Color32 needles) {
    // Raises the shape before scaling, so the tiers keep their proportions: at scale 2 the lower
    // one starts at 1 instead of 0.5.
    const auto place = [&](const Shape& shape, float y) { return shape.At(y * k_Up).At(foot, {}, float3(scale)); };
    model.Add(place(Shape::Prism(4, 0.13f, 0.13f, 0.5f), 0), k_Leather);
    model.Add(place(Shape::Cone(6, 0.85f, 1.5f), 0.5f), needles);
    model.Add(place(Shape::Cone(6, 0.6f, 1.3f), 1.3f), needles);
}

// The angle runs from +z towards +x. The waves add at most 3.2 either way, so the reach stays
// between 9.8 and 16.2 before x is stretched by 1.3. Each wave has a whole number of periods in a
// full turn, or the shore wouldn't close. At 0 degrees the reach is 13 + 1.6 * sin(1), about
// 14.35.
float3 LakeShore(float degrees) {
    const float angle = glm::radians(degrees);
    const float reach = 13 + 1.6f * std::sin(2 * angle + 1) + 1.1f * std::sin(3 * angle) + 0.5f * std::sin(5 * angle);
    return float3(1.3f * std::sin(angle), 0, std::cos(angle)) * reach;
}

std::vector<Prop> MakeProps() {
    return {
        Solid("Pine", [](Model& model) { AddPine(model, {}, 1, k_Needles[0]); }),
        Solid("Oak", BuildOak),
        Solid("Rock", [](Model& model) { model.Add(Shape::Prism(5, 0.6f, 0.35f, 0.5f), k_Boulder); }),
        Solid("Mountain", BuildMountain),
        Solid("Cottage", [](Model& model) { AddCottage(model, {}, 0); }),
        Solid("Tower", [](Model& model) { AddTower(model, {}, 1, 3); }),
        Solid("Hall", BuildHall),
        Solid("Wall", BuildWall),
        Solid("Well", BuildWell),
        Solid("Field", BuildField),
        Solid("Swan", BuildSwan),
        Flat("Tuft", BuildTuft),
        Flat("Square", [](Model& model) { model.Add(Blot(0.1f, 1), k_Road); }),
        Flat("Lake", PaintLake),
    };
}

} // namespace orrin::sample::art
