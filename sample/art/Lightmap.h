#pragma once

#include "art/Model.h"

/// Each face of a lightmapped model has a square of the picture to itself, in the order in which they were added.
namespace orrin::sample::art::Lightmap {

/// The second texture coordinates of every corner of every face.
std::vector<float2> Unwrap(const Model& model);

/// Writes the light of the sun and the sky on a model that stands on the ground, with its own shadows.
void Bake(const std::string& path, const Model& model, float3 toSun);

} // namespace orrin::sample::art::Lightmap
