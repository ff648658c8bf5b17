#include "engine/gfx/decoders/Gltf.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/gfx/decoders/GltfFile.h"
#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

float4x4 ToOurSpace() {
    return TRS({}, {}, {-1, 1, 1});
}

class MeshReader {
public:
    explicit MeshReader(const GltfFile& file) : m_File(file), m_Model(file.model()) {}

    MeshData Read() {
        const tinygltf::Scene* scene = m_File.scene();
        const std::vector<Placement> placements = scene ? PlaceScene(*scene) : AllMeshes();
        CheckSize(placements);
        for (const Placement& placement : placements) {
            AddMesh(*placement.mesh, placement.node, placement.matrix);
        }
        if (m_Data.subMeshes.empty()) {
            throw FormatError("there is no mesh");
        }
        return std::move(m_Data);
    }

private:
    /// Where one copy of a mesh goes.
    struct Placement {
        const tinygltf::Mesh* mesh = nullptr;
        /// -1 in a file without a scene.
        int node = -1;
        float4x4 matrix;
    };

    std::vector<Placement> AllMeshes() const {
        std::vector<Placement> placements;
        for (const tinygltf::Mesh& mesh : m_Model.meshes) {
            placements.push_back({&mesh, -1, ToOurSpace()});
        }
        return placements;
    }

    std::vector<Placement> PlaceScene(const tinygltf::Scene& scene) const {
        const float4x4 root = ToOurSpace();
        std::vector<Placement> placements;
        std::vector<std::pair<int, float4x4>> pending;
        const auto queue = [&](const std::vector<int>& nodes, const float4x4& parent) {
            for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
                pending.emplace_back(*node, parent * m_File.LocalMatrixOf(*node));
            }
        };
        queue(scene.nodes, root);
        for (size_t visited = 0; !pending.empty(); ++visited) {
            if (visited == m_Model.nodes.size()) {
                throw FormatError("the nodes are not a tree");
            }
            const auto [index, matrix] = pending.back();
            pending.pop_back();
            const tinygltf::Node& node = m_Model.nodes[index];
            if (node.mesh >= 0) {
                // A skinned mesh is placed by its joints, not by its node.
                placements.push_back({&At(m_Model.meshes, node.mesh), index, node.skin >= 0 ? root : matrix});
            }
            queue(node.children, matrix);
        }
        return placements;
    }

    /// From the accessors' counts, before anything is read: a small file may name one mesh from many nodes.
    void CheckSize(std::span<const Placement> placements) const {
        uint64_t vertexCount = 0;
        uint64_t indexCount = 0;
        for (const Placement& placement : placements) {
            for (const tinygltf::Primitive& primitive : placement.mesh->primitives) {
                const auto position = primitive.attributes.find("POSITION");
                const uint64_t vertices = position == primitive.attributes.end() ? 0 : CountOf(position->second);
                vertexCount += vertices;
                indexCount += primitive.indices >= 0 ? CountOf(primitive.indices) : vertices;
                if (vertexCount > k_MaxMeshVertices || indexCount > k_MaxMeshIndices) {
                    throw FormatError(
                        fmt::format("more than the {} vertices or {} indices that a mesh may have, "
                                    "counting a copy for each node that names it",
                                    k_MaxMeshVertices, k_MaxMeshIndices));
                }
            }
        }
    }

    uint64_t CountOf(int accessor) const { return At(m_Model.accessors, accessor).count; }

    void AddMesh(const tinygltf::Mesh& mesh, int node, const float4x4& matrix) {
        const bool mirrors = glm::determinant(matrix) < 0;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
                throw FormatError("only lists of triangles are supported");
            }
            const size_t first = m_Data.positions.size();
            AddVertices(primitive, matrix, mirrors);
            AddTriangles(primitive, first, mirrors);
            const size_t index = &primitive - mesh.primitives.data();
            m_Data.sources.push_back({node, index, first, m_Data.positions.size() - first});
        }
    }

    void AddVertices(const tinygltf::Primitive& primitive, const float4x4& matrix, bool mirrors) {
        const size_t first = m_Data.positions.size();
        for (const float4 position : m_File.ReadVectors(primitive.attributes.at("POSITION"))) {
            m_Data.positions.push_back(TransformPoint(matrix, float3(position)));
        }
        // An attribute that only some primitives have is padded for the others.
        const auto add = [&](const char* name, auto& values, auto padding, auto convert) {
            if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end()) {
                values.resize(first, padding);
                std::ranges::transform(m_File.ReadVectors(found->second), std::back_inserter(values), convert);
                if (values.size() != m_Data.positions.size()) {
                    throw FormatError(fmt::format("{} is not as long as POSITION", name));
                }
            }
            values.resize(values.empty() ? 0 : m_Data.positions.size(), padding);
        };
        const float4x4 normalMatrix = glm::transpose(Inverse(matrix));
        const auto turnOver = [](float4 uv) { return float2(uv.x, 1 - uv.y); };
        add("NORMAL", m_Data.normals, k_Up,
            [&](float4 normal) { return NormalizeSafe(TransformVector(normalMatrix, float3(normal))); });
        add("TANGENT", m_Data.tangents, float4(k_Right, 1), [&](float4 tangent) {
            return float4(NormalizeSafe(TransformVector(matrix, float3(tangent))), mirrors ? -tangent.w : tangent.w);
        });
        add("COLOR_0", m_Data.colors, k_White, [](float4 color) { return ToColor(color); });
        add("TEXCOORD_0", m_Data.uvs[0], float2(0), turnOver);
        add("TEXCOORD_1", m_Data.uvs[1], float2(0), turnOver);
    }

    void AddTriangles(const tinygltf::Primitive& primitive, size_t firstVertex, bool mirrors) {
        const size_t vertexCount = m_Data.positions.size() - firstVertex;
        std::vector<uint32_t> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) {
            indices = m_File.ReadIndices(primitive.indices);
        }
        if (indices.size() % 3 != 0) {
            throw FormatError("the indices are not whole triangles");
        }
        for (uint32_t& index : indices) {
            index = static_cast<uint32_t>(firstVertex + CheckIndex(index, vertexCount));
        }
        for (size_t i = 0; mirrors && i < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
        m_Data.subMeshes.push_back(std::move(indices));
    }

    const GltfFile& m_File;
    const tinygltf::Model& m_Model;
    MeshData m_Data;
};

} // namespace

MeshData DecodeGltf(std::span<const uint8_t> bytes, std::string_view name) {
    try {
        return ReadMeshData(GltfFile(bytes));
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("{}: {}", name, error.what()));
    }
}

MeshData ReadMeshData(const GltfFile& file) {
    return MeshReader(file).Read();
}

float4x4 MirrorGltf(const float4x4& matrix) {
    return ToOurSpace() * matrix * ToOurSpace();
}

AssetRef<Mesh> CreateMesh(const MeshData& data) {
    AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetPositions(data.positions);
    mesh->SetNormals(data.normals);
    mesh->SetTangents(data.tangents);
    mesh->SetColors(data.colors);
    mesh->SetUVs(0, data.uvs[0]);
    mesh->SetUVs(1, data.uvs[1]);
    mesh->SetSubMeshCount(static_cast<int>(data.subMeshes.size()));
    for (int i = 0; i < mesh->subMeshCount(); ++i) {
        mesh->SetTriangles(data.subMeshes[i], i);
    }
    if (data.normals.empty()) {
        mesh->RecalculateNormals();
    }
    return mesh;
}

} // namespace orrin::engine
