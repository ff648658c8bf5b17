#include "art/Props.h"

#include "art/Palette.h"

namespace orrin::sample::art {
namespace {

using namespace Palette;

constexpr Color32 k_Leaves{120, 172, 72, 0};
constexpr Color32 k_Blades{84, 146, 62, 0};
constexpr Color32 k_Boulder{158, 160, 162, 0};
constexpr Color32 k_Shallows{134, 200, 218, 0};
constexpr Color32 k_Soil{150, 112, 72, 0};
constexpr Color32 k_Wheat{232, 198, 92, 0};

/// Flat things lie on each other in layers this thick.
constexpr float k_Coat = 0.03F;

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
    constexpr float k_Step = 9;
    Shape blot;
    for (float degrees = 0; degrees < 360; degrees += k_Step) {
        blot.faces.push_back({float3(0), LakeShore(degrees) * scale, LakeShore(degrees + k_Step) * scale});
    }
    return blot.At(coats * k_Coat * k_Up);
}

void BuildOak(Model& model) {
    model.Add(Shape::Prism(4, 0.16F, 0.13F, 0.8F), k_Leather);
    model.Add(Shape::Prism(6, 0.55F, 1, 0.6F).At(0.7F * k_Up), k_Leaves);
    model.Add(Shape::Prism(6, 1, 0.45F, 0.9F).At(1.3F * k_Up), k_Leaves);
}

void BuildMountain(Model& model) {
    for (const float4 peak : {float4(0, 0, 6, 8), float4(5.5F, -2, 4, 5), float4(-5, -1.5F, 3.6F, 4)}) {
        const float3 foot(peak.x, 0, peak.y);
        const float3 turn(0, peak.w * 40, 0);
        model.Add(Shape::Prism(5, peak.z, peak.z * 0.3F, peak.w * 0.7F).At(foot, turn), k_Boulder);
        model.Add(Shape::Cone(5, peak.z * 0.3F, peak.w * 0.3F).At(foot + peak.w * 0.7F * k_Up, turn), k_Livery);
    }
}

void BuildHall(Model& model) {
    model.Add(Shape::Box({3.6F, 1.8F, 3}).At({0, 0.9F, 0}), k_Plaster);
    model.Add(Shape::Prism(4, 2.1F, 0.7F, 1.3F).At({0, 1.8F, 0}, {}, {1, 1, 0.85F}), k_Slate);
    model.Add(Shape::Box({0.9F, 1.3F, 0.1F}).At({0, 0.65F, -1.5F}), k_Leather);
    for (const float x : {-1.15F, 1.15F}) {
        model.Add(Shape::Box({0.5F, 0.55F, 0.1F}).At({x, 1.1F, -1.5F}), k_Gold);
    }
    AddTower(model, {0, 3, 0}, 0.45F, 0.7F);
}

void BuildWall(Model& model) {
    model.Add(Shape::Box({8, 2, 0.7F}).At(k_Up), k_Stone);
    for (float x = -3.5F; x < 4; ++x) {
        model.Add(Shape::Box({0.55F, 0.35F, 0.7F}).At({x, 2.17F, 0}), k_Stone);
    }
}

void BuildWell(Model& model) {
    model.Add(Shape::Prism(8, 0.7F, 0.7F, 0.5F), k_Stone);
    model.Add(Shape::Prism(8, 0.5F, 0.5F, 0.52F), k_Pond);
    for (const float x : {-0.6F, 0.6F}) {
        model.Add(Shape::Box({0.1F, 1.1F, 0.1F}).At({x, 1, 0}), k_Leather);
    }
    model.Add(Shape::Cone(4, 0.75F, 0.5F).At(1.55F * k_Up, {}, {1, 1, 0.6F}), k_Tile);
}

void BuildField(Model& model) {
    model.Add(Shape::Box({7, 0.1F, 5.4F}), k_Soil);
    for (float z = -2; z < 3; ++z) {
        model.Add(Shape::Prism(4, 0.5F, 0.47F, 0.35F).At({0, 0, z}, {}, {6.4F, 1, 0.65F}), k_Wheat);
    }
}

void BuildTuft(Model& model) {
    for (const float yaw : {0.0F, 120.0F, 240.0F}) {
        model.Add(Shape::Cone(3, 0.06F, 0.5F).At({0, 0, 0.06F}, {22, 0, 0}).At({}, {0, yaw, 0}), k_Blades);
    }
    model.Add(Shape::Cone(4, 0.07F, 0.08F).At(0.5F * k_Up), k_Plaster);
}

void BuildSwan(Model& model) {
    model.Add(Shape::Prism(6, 0.36F, 0.28F, 0.4F).At({}, {}, {1, 1, 1.6F}), k_Livery);
    model.Add(Shape::Box({0.14F, 0.6F, 0.14F}).At({0, 0.6F, 0.4F}), k_Livery);
    model.Add(Shape::Box({0.22F, 0.2F, 0.3F}).At({0, 0.95F, 0.46F}), k_Livery);
    model.Add(Shape::Cone(4, 0.07F, 0.25F).At({0, 0.93F, 0.6F}, {90, 0, 0}), k_Tile);
}

void PaintLake(Model& model) {
    model.Add(Blot(1.1F, 1), k_Road);
    model.Add(Blot(1, 2), k_Shallows);
    model.Add(Blot(0.84F, 3), k_Pond);
}

} // namespace

void AddTower(Model& model, float3 foot, float radius, float height) {
    model.Add(Shape::Prism(8, radius * 1.1F, radius, height).At(foot), k_Stone);
    model.Add(Shape::Cone(8, radius * 1.3F, radius * 1.9F).At(foot + height * k_Up), k_Slate);
    model.Add(Shape::Box({0.2F, 0.5F, 0.1F}).At(foot + float3(0, height * 0.75F, -radius)), k_Ink);
}

void AddCottage(Model& model, float3 foot, float yaw) {
    const float3 turn{0, yaw, 0};
    model.Add(Shape::Box({2, 1.4F, 1.8F}).At(foot + 0.7F * k_Up, turn), k_Plaster);
    model.Add(Shape::Prism(4, 1.25F, 0.15F, 1.1F).At(foot + 1.4F * k_Up, turn), k_Tile);
    model.Add(Shape::Box({0.55F, 1, 0.1F}).At({0, 0.5F, -0.9F}).At(foot, turn), k_Leather);
}

void AddPine(Model& model, float3 foot, float scale, Color32 needles) {
    const auto place = [&](const Shape& shape, float y) { return shape.At(y * k_Up).At(foot, {}, float3(scale)); };
    model.Add(place(Shape::Prism(4, 0.13F, 0.13F, 0.5F), 0), k_Leather);
    model.Add(place(Shape::Cone(6, 0.85F, 1.5F), 0.5F), needles);
    model.Add(place(Shape::Cone(6, 0.6F, 1.3F), 1.3F), needles);
}

float3 LakeShore(float degrees) {
    const float angle = glm::radians(degrees);
    const float reach = 13 + 1.6F * std::sin(2 * angle + 1) + 1.1F * std::sin(3 * angle) + 0.5F * std::sin(5 * angle);
    return float3(1.3F * std::sin(angle), 0, std::cos(angle)) * reach;
}

std::vector<Prop> MakeProps() {
    return {
        Solid("Pine", [](Model& model) { AddPine(model, {}, 1, k_Needles[0]); }),
        Solid("Oak", BuildOak),
        Solid("Rock", [](Model& model) { model.Add(Shape::Prism(5, 0.6F, 0.35F, 0.5F), k_Boulder); }),
        Solid("Mountain", BuildMountain),
        Solid("Cottage", [](Model& model) { AddCottage(model, {}, 0); }),
        Solid("Tower", [](Model& model) { AddTower(model, {}, 1, 3); }),
        Solid("Hall", BuildHall),
        Solid("Wall", BuildWall),
        Solid("Well", BuildWell),
        Solid("Field", BuildField),
        Solid("Swan", BuildSwan),
        Flat("Tuft", BuildTuft),
        Flat("Square", [](Model& model) { model.Add(Blot(0.1F, 1), k_Road); }),
        Flat("Lake", PaintLake),
    };
}

} // namespace orrin::sample::art
