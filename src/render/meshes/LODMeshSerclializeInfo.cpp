/*
 * Copies a mesh into plain arrays and writes such arrays back into a mesh. The constructor reads
 * each vertex attribute through Capture and picks the array for each of the two texture coordinate
 * sets by the format the mesh uses. ApplyMeshInfo reverses this, finding the format again from
 * which array is filled.
 */
#include "render/meshes/LODMeshSerclializeInfo.h"

#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

/// Empty when the mesh lacks the attribute.
template <class T>
std::vector<T> Capture(const Mesh& mesh, VertexAttribute attribute) {
    std::vector<T> values;
    // The attribute is tested in the loop condition, so a mesh without it never has a value read.
    for (int vertex = 0; mesh.HasAttribute(attribute) && vertex < mesh.vertexCount(); ++vertex) {
        if constexpr (std::same_as<T, Color>) {
            values.push_back(ToColor(mesh.GetValue(attribute, vertex)));
        } else {
            values.emplace_back(mesh.GetValue(attribute, vertex));
        }
    }
    return values;
}

int32_t DimensionOf(const Mesh& mesh, int set) {
    const AttributeFormat format = mesh.formatOf(Mesh::UVAttribute(set));
    // Any format other than Float4 and Float3 counts as two components.
    return format == AttributeFormat::Float4 ? 4 : format == AttributeFormat::Float3 ? 3 : 2;
}

void ApplyUV(Mesh& mesh, int set, std::span<const float2> uvV2, std::span<const float3> uvV3,
             std::span<const float4> uvV4) {
    // The filled array decides how many components the mesh gets. When none is filled, the empty
    // four-component one is passed.
    if (!uvV2.empty()) {
        mesh.SetUVs(set, uvV2);
    } else if (!uvV3.empty()) {
        mesh.SetUVs(set, uvV3);
    } else {
        mesh.SetUVs(set, uvV4);
    }
}

} // namespace

void LODMeshSerclializeInfo::Describe(TypeBuilder<LODMeshSerclializeInfo>& type) {
    using Info = LODMeshSerclializeInfo;
    type.Field("MeshName", &Info::MeshName)
        .Field("RenderLOD", &Info::RenderLOD)
        .Field("m_Vertices", &Info::m_Vertices)
        .Field("m_Normals", &Info::m_Normals)
        .Field("m_Tangents", &Info::m_Tangents)
        .Field("m_uv_V2", &Info::m_uv_V2)
        .Field("m_uv_V3", &Info::m_uv_V3)
        .Field("m_uv_V4", &Info::m_uv_V4)
        .Field("m_uv2_V2", &Info::m_uv2_V2)
        .Field("m_uv2_V3", &Info::m_uv2_V3)
        .Field("m_uv2_V4", &Info::m_uv2_V4)
        .Field("m_Colors", &Info::m_Colors)
        .Field("m_Trangles", &Info::m_Trangles);
}

LODMeshSerclializeInfo::LODMeshSerclializeInfo(const Mesh& mesh, int32_t renderLOD)
    : MeshName(mesh.name()),
      RenderLOD(renderLOD),
      m_Vertices(Capture<float3>(mesh, VertexAttribute::Position)),
      m_Normals(Capture<float3>(mesh, VertexAttribute::Normal)),
      m_Tangents(Capture<float4>(mesh, VertexAttribute::Tangent)),
      m_Colors(Capture<Color>(mesh, VertexAttribute::Color)) {
    GetUV(mesh, 0, DimensionOf(mesh, 0), m_uv_V2, m_uv_V3, m_uv_V4);
    GetUV(mesh, 1, DimensionOf(mesh, 1), m_uv2_V2, m_uv2_V3, m_uv2_V4);
    // The triangles of all submeshes are joined into one list, so their boundaries are not kept:
    // submeshes of 6 and 3 indices give 9 in a row.
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        std::ranges::copy(mesh.triangles(subMesh), std::back_inserter(m_Trangles));
    }
}

void LODMeshSerclializeInfo::GetUV(const Mesh& mesh, int32_t set, int32_t dimension, std::vector<float2>& uvV2,
                                   std::vector<float3>& uvV3, std::vector<float4>& uvV4) {
    // All three are emptied first, so that vectors used before cannot keep old values beside the
    // one filled below.
    uvV2.clear();
    uvV3.clear();
    uvV4.clear();
    const VertexAttribute attribute = Mesh::UVAttribute(set);
    if (dimension == 4) {
        uvV4 = Capture<float4>(mesh, attribute);
    } else if (dimension == 3) {
        uvV3 = Capture<float3>(mesh, attribute);
    } else {
        uvV2 = Capture<float2>(mesh, attribute);
    }
}

void LODMeshSerclializeInfo::ApplyMeshInfo(Mesh& mesh) const {
    // The old contents go first, so that no attribute of the previous level remains. Positions are
    // set before the rest and triangles last, when the vertices they index are already there.
    mesh.Clear();
    mesh.SetPositions(m_Vertices);
    mesh.SetColors(m_Colors);
    mesh.SetNormals(m_Normals);
    mesh.SetTangents(m_Tangents);
    ApplyUV(mesh, 0, m_uv_V2, m_uv_V3, m_uv_V4);
    ApplyUV(mesh, 1, m_uv2_V2, m_uv2_V3, m_uv2_V4);
    mesh.SetTriangles(m_Trangles);
}

} // namespace orrin
