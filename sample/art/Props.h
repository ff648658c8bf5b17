#pragma once

#include "art/Model.h"

namespace orrin::sample::art {

void AddTower(Model& model, float3 foot, float radius, float height);
/// With a yaw of 0 its door faces -z.
void AddCottage(Model& model, float3 foot, float yaw);
void AddPine(Model& model, float3 foot, float scale, Color32 needles);

/// One object of the mesh render asset "Map/Props".
struct Prop {
    std::string name;
    Model model;
    /// Paint on the grass, which takes shadows and casts none.
    bool isFlat = false;
};

std::vector<Prop> MakeProps();

/// How far the lake's shore is from its middle.
float3 LakeShore(float degrees);

} // namespace orrin::sample::art
