#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {
class Mesh;
}

namespace orrin {

/// One level of detail as plain arrays, written into a mesh while the level applies. Of the three arrays for a set of
/// texture coordinates at most one is filled.
struct LODMeshSerclializeInfo {
    static void Describe(TypeBuilder<LODMeshSerclializeInfo>& type);

    LODMeshSerclializeInfo() = default;
    /// Captures a readable mesh.
    LODMeshSerclializeInfo(const Mesh& mesh, int32_t renderLOD);

    /// Fills the output for a dimension of 4, 3, or else 2, and empties the others.
    static void GetUV(const Mesh& mesh, int32_t set, int32_t dimension, std::vector<float2>& uvV2,
                      std::vector<float3>& uvV3, std::vector<float4>& uvV4);

    void ApplyMeshInfo(Mesh& mesh) const;

    /// The name by which its baked lightmap is found.
    std::string MeshName;
    /// The lowest mesh level at which it applies.
    int32_t RenderLOD = 0;
    std::vector<float3> m_Vertices;
    std::vector<float3> m_Normals;
    std::vector<float4> m_Tangents;
    std::vector<float2> m_uv_V2;
    std::vector<float3> m_uv_V3;
    std::vector<float4> m_uv_V4;
    std::vector<float2> m_uv2_V2;
    std::vector<float3> m_uv2_V3;
    std::vector<float4> m_uv2_V4;
    std::vector<Color> m_Colors;
    std::vector<uint32_t> m_Trangles;
};

} // namespace orrin
