#pragma once

#include <span>

#include "engine/assets/AssetKinds.h"
#include "engine/math/Matrix.h"

/// The baked poses of a skinned figure, as "Skinning.glsl" reads them: a row of half floats for each frame, in which
/// each bone has three texels, the upper rows of its matrix. Filtering between two rows blends their frames.
namespace orrin::PoseTexture {

/// Such a file loads as a `Texture`.
inline constexpr std::string_view k_Ending = ".poses";
/// What every device with OpenGL ES 3.0 supports.
inline constexpr int k_MaxSide = 2048;

/// `poses` holds frame after frame of `boneCount` matrices. Throws when the texture would be too large for a phone.
Bytes Encode(std::span<const float4x4> poses, int boneCount);
AssetCreator Decode(AssetFile file);

/// One component of a vertex's second texture coordinates, which name its four bones.
constexpr float PackInfluence(int bone, float weight) {
    return static_cast<float>(bone) + weight / 2;
}

} // namespace orrin::PoseTexture
