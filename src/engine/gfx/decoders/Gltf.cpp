/*
 * Turns a parsed glTF file into one flat set of vertex arrays with an index list per primitive.
 * The nodes of the scene are first flattened into a list of placed meshes, whose total size is
 * checked before any vertex is read. Each primitive is then appended in turn: its vertices are
 * transformed into our space, its corners read, flat normals made if it has none, and its
 * triangles added with their winding put right. CreateMesh copies the finished arrays into a mesh
 * asset.
 */
#include "engine/gfx/decoders/Gltf.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/gfx/decoders/GltfFile.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin::engine {
namespace {

float4x4 ToOurSpace() {
    // Mirrors x alone, which has a determinant of -1, so whatever passes through it changes
    // handedness.
    return TRS({}, {}, {-1, 1, 1});
}

/// v counts from the top in glTF.
float2 TurnOver(float2 uv) {
    return {uv.x, 1 - uv.y};
}

/// Which texture coordinates a texture reads, and how "KHR_texture_transform" moves them, in the file's space.
struct TextureTransform {
    static void Describe(TypeBuilder<TextureTransform>& type) {
        type.Field("offset", &TextureTransform::offset)
            .Field("rotation", &TextureTransform::rotation)
            .Field("scale", &TextureTransform::scale)
            .Field("texCoord", &TextureTransform::texCoord);
    }

    /// Scaled, then turned counter-clockwise as the texture is seen, then offset.
    float2 Apply(float2 uv) const {
        const float2 scaled = uv * scale;
        const float cosine = std::cos(rotation);
        const float sine = std::sin(rotation);
        // v grows downwards in the file's space, which is why the signs of the sines look swapped:
        // a quarter turn takes (1, 0) to (0, -1), upwards as seen.
        return offset + float2(cosine * scaled.x + sine * scaled.y, cosine * scaled.y - sine * scaled.x);
    }

    float2 offset{0};
    /// In radians.
    float rotation = 0;
    float2 scale{1};
    /// In place of the texture's own set.
    std::optional<int> texCoord;
};

struct TextureExtensions {
    static void Describe(TypeBuilder<TextureExtensions>& type) {
        type.Field("KHR_texture_transform", &TextureExtensions::transform);
    }

    TextureTransform transform;
};

// Gathers the output of all primitives in m_Data, which later primitives extend. It keeps
// references to the file and its model, so the file must outlive it, and Read moves the result
// out, so a reader serves for one call.
class MeshReader {
public:
    explicit MeshReader(const GltfFile& file) : m_File(file), m_Model(file.model()) {}

    MeshData Read() {
        const tinygltf::Scene* scene = m_File.scene();
        const std::vector<Placement> placements = scene ? PlaceScene(*scene) : AllMeshes();
        // Must come before the loop, which allocates in proportion to the counts.
        CheckSize(placements);
        for (const Placement& placement : placements) {
            AddMesh(*placement.mesh, placement.node, placement.matrix);
        }
        // Also reached when the file has meshes but no node of its scene names one.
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

    // Walks the nodes depth first with a stack of its own, so a deep hierarchy does not use up the
    // call stack. Each entry already carries the product of all matrices above it.
    std::vector<Placement> PlaceScene(const tinygltf::Scene& scene) const {
        const float4x4 root = ToOurSpace();
        std::vector<Placement> placements;
        std::vector<std::pair<int, float4x4>> pending;
        const auto queue = [&](const std::vector<int>& nodes, const float4x4& parent) {
            // Pushed in reverse, so that they are popped in the order of the file.
            for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
                pending.emplace_back(*node, parent * m_File.LocalMatrixOf(*node));
            }
        };
        queue(scene.nodes, root);
        for (size_t visited = 0; !pending.empty(); ++visited) {
            // A tree has each node once, so in a file of 3 nodes a fourth visit proves a cycle or
            // a node with two parents. This is also what ends the walk of a cycle.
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
                const uint64_t corners = primitive.indices >= 0 ? CountOf(primitive.indices) : vertices;
                // Without normals each corner becomes a vertex: a cube of 8 vertices and 36
                // indices counts as 36 vertices.
                vertexCount += HasNormals(primitive) ? vertices : corners;
                indexCount += corners;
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

    static bool HasNormals(const tinygltf::Primitive& primitive) { return primitive.attributes.contains("NORMAL"); }

    void AddMesh(const tinygltf::Mesh& mesh, int node, const float4x4& matrix) {
        // The x mirror alone makes this true for an ordinary node; a node that itself mirrors
        // cancels it and makes it false. It decides the winding, the flat normals and the sign of
        // the tangents.
        const bool mirrors = glm::determinant(matrix) < 0;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
                throw FormatError("only lists of triangles are supported");
            }
            // The first vertex is noted before AddVertices appends to the positions. The
            // primitive's number is its distance from the start of the array, so the loop has to
            // go by reference.
            MeshData::Source source{node, static_cast<size_t>(&primitive - mesh.primitives.data()),
                                    m_Data.positions.size()};
            AddVertices(primitive, matrix, mirrors);
            std::vector<uint32_t> corners = ReadCorners(primitive, m_Data.positions.size() - source.firstVertex);
            if (!HasNormals(primitive)) {
                // Has to run before AddTriangles, as it needs corners that count from the
                // primitive's first vertex and are still in the file's winding.
                MakeFlat(source, corners, mirrors);
            }
            AddTriangles(std::move(corners), source.firstVertex, mirrors);
            // Counted only now, since MakeFlat may have changed the number of vertices.
            source.vertexCount = m_Data.positions.size() - source.firstVertex;
            m_Data.sources.push_back(std::move(source));
        }
    }

    void AddVertices(const tinygltf::Primitive& primitive, const float4x4& matrix, bool mirrors) {
        const size_t first = m_Data.positions.size();
        for (const float4 position : m_File.ReadVectors(primitive.attributes.at("POSITION"))) {
            m_Data.positions.push_back(TransformPoint(matrix, float3(position)));
        }
        // An attribute that only some primitives have is padded for the others.
        const auto add = [&](const std::string& name, auto& values, auto padding, auto convert) {
            if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end()) {
                // Fills in for earlier primitives without the attribute. If 4 vertices had no
                // colour and 3 now do, 4 white ones go first, which makes 7.
                values.resize(first, padding);
                std::ranges::transform(m_File.ReadVectors(found->second), std::back_inserter(values), convert);
                if (values.size() != m_Data.positions.size()) {
                    throw FormatError(fmt::format("{} is not as long as POSITION", name));
                }
            }
            // Pads this primitive if it lacks an attribute that an earlier one had. One that no
            // primitive has had so far stays empty.
            values.resize(values.empty() ? 0 : m_Data.positions.size(), padding);
        };
        // Normals need the inverse transpose to stay perpendicular to the surface under uneven
        // scaling: a scale of 2 along x halves a normal's x before it is normalised.
        const float4x4 normalMatrix = glm::transpose(Inverse(matrix));
        const TextureTransform baseColor = BaseColorCoordinates(primitive);
        add("NORMAL", m_Data.normals, k_Up,
            [&](float4 normal) { return NormalizeSafe(TransformVector(normalMatrix, float3(normal))); });
        // A tangent lies in the surface, so it moves with the matrix itself. Its w gives the side
        // of the bitangent, which is a cross product and so changes sign in a mirror.
        add("TANGENT", m_Data.tangents, float4(k_Right, 1), [&](float4 tangent) {
            return float4(NormalizeSafe(TransformVector(matrix, float3(tangent))), mirrors ? -tangent.w : tangent.w);
        });
        add("COLOR_0", m_Data.colors, k_White, [](float4 color) { return ToColor(color); });
        // The transform is defined for v from the top, so it is applied before v is turned over.
        // BaseColorCoordinates sets texCoord on both of its paths, so there is a value to read.
        add(fmt::format("TEXCOORD_{}", *baseColor.texCoord), m_Data.uvs[0], float2(0),
            [&](float4 uv) { return TurnOver(baseColor.Apply(float2(uv))); });
        add("TEXCOORD_1", m_Data.uvs[1], float2(0), [](float4 uv) { return TurnOver(float2(uv)); });
    }

    /// The base colour texture's transform, and always the set that it reads.
    TextureTransform BaseColorCoordinates(const tinygltf::Primitive& primitive) const {
        if (primitive.material < 0) {
            return {.texCoord = 0};
        }
        const tinygltf::TextureInfo& texture =
            At(m_Model.materials, primitive.material).pbrMetallicRoughness.baseColorTexture;
        const std::optional<TextureExtensions> extensions = FromJson<TextureExtensions>(
            texture.extensions_json_string,
            fmt::format("the extensions of material {}'s base colour texture", primitive.material));
        TextureTransform transform = extensions ? extensions->transform : TextureTransform();
        // A set named by the extension wins: with 0 on the texture and 1 in the extension,
        // TEXCOORD_1 is read.
        transform.texCoord = transform.texCoord.value_or(texture.texCoord);
        return transform;
    }

    /// Of the primitive's own vertices, three to a triangle.
    std::vector<uint32_t> ReadCorners(const tinygltf::Primitive& primitive, size_t vertexCount) const {
        // A primitive without indices uses its vertices in order: 0, 1, 2 and so on.
        std::vector<uint32_t> corners(vertexCount);
        std::iota(corners.begin(), corners.end(), 0);
        if (primitive.indices >= 0) {
            corners = m_File.ReadIndices(primitive.indices);
        }
        // MakeFlat and AddTriangles step by three and read two corners ahead, so they rely on
        // this.
        if (corners.size() % 3 != 0) {
            throw FormatError("the indices are not whole triangles");
        }
        // Checked against this primitive's count, not the whole mesh, while the indices still
        // start at 0.
        for (const uint32_t corner : corners) {
            CheckIndex(corner, vertexCount);
        }
        return corners;
    }

    /// glTF asks for flat normals where a primitive has none, so each corner of a triangle becomes a vertex of its own.
    void MakeFlat(MeshData::Source& source, std::vector<uint32_t>& corners, bool mirrors) {
        // The old indices are kept before they are overwritten. Corners 0, 1, 2, 2, 1, 3 become
        // the elements, the new corners are 0 to 5, and 4 vertices turn into 6.
        source.elements = corners;
        std::iota(corners.begin(), corners.end(), 0);
        Unweld(source.firstVertex, source.elements);
        AddFlatNormals(source.firstVertex, mirrors);
    }

    /// Makes the vertices from `firstVertex` on, less their normals, of the elements that they were, one for each
    /// corner.
    void Unweld(size_t firstVertex, std::span<const uint32_t> corners) {
        const auto unweld = [&](auto& values) {
            if (values.empty()) {
                return;
            }
            // A copy, because the tail is cut off and refilled from it, and one element may be
            // needed several times.
            const std::vector elements(values.begin() + static_cast<ptrdiff_t>(firstVertex), values.end());
            values.resize(firstVertex);
            std::ranges::transform(corners, std::back_inserter(values),
                                   [&](uint32_t corner) { return elements[corner]; });
        };
        unweld(m_Data.positions);
        unweld(m_Data.tangents);
        unweld(m_Data.colors);
        unweld(m_Data.uvs[0]);
        unweld(m_Data.uvs[1]);
    }

    /// Those of the triangles from `firstVertex` on, whose corners come one after another, outward as they face in the
    /// file.
    void AddFlatNormals(size_t firstVertex, bool mirrors) {
        // Drops only the padding that AddVertices put in for this primitive. Earlier ones have
        // normals of their own, read or made flat, so the array is not shorter than this.
        m_Data.normals.resize(firstVertex);
        for (size_t corner = firstVertex; corner < m_Data.positions.size(); corner += 3) {
            const float3 first = m_Data.positions[corner];
            // The positions are already transformed, and in a mirror the cross product points to
            // the wrong side, so it is negated. This counts on the corners not having been swapped
            // yet.
            const float3 normal = Cross(m_Data.positions[corner + 1] - first, m_Data.positions[corner + 2] - first) *
                                  (mirrors ? -1.0F : 1.0F);
            m_Data.normals.insert(m_Data.normals.end(), 3, NormalizeSafe(normal));
        }
    }

    void AddTriangles(std::vector<uint32_t> corners, size_t firstVertex, bool mirrors) {
        for (uint32_t& index : corners) {
            // From the primitive's own numbering to that of the shared arrays.
            index += static_cast<uint32_t>(firstVertex);
        }
        // Mirroring turns the winding round; swapping two corners, as 0, 1, 2 to 0, 2, 1, makes
        // the face point outward again.
        for (size_t i = 0; mirrors && i < corners.size(); i += 3) {
            std::swap(corners[i + 1], corners[i + 2]);
        }
        // AddMesh adds one source for each call, so a sub-mesh and its source have the same index.
        m_Data.subMeshes.push_back(std::move(corners));
    }

    const GltfFile& m_File;
    const tinygltf::Model& m_Model;
    MeshData m_Data;
};

} // namespace

MeshData DecodeGltf(std::span<const uint8_t> bytes, std::string_view name) {
    try {
        // The temporary file lives until the end of this statement, and the returned data owns its
        // arrays, so nothing refers back to it.
        return ReadMeshData(GltfFile(bytes));
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("{}: {}", name, error.what()));
    }
}

MeshData ReadMeshData(const GltfFile& file) {
    return MeshReader(file).Read();
}

float4x4 MirrorGltf(const float4x4& matrix) {
    // The mirror is its own inverse: a point goes to the file's space, is transformed there and
    // comes back. A move of 3 along x becomes one of -3.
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
    // Set before the loop, which runs up to the mesh's own count.
    mesh->SetSubMeshCount(static_cast<int>(data.subMeshes.size()));
    for (int i = 0; i < mesh->subMeshCount(); ++i) {
        mesh->SetTriangles(data.subMeshes[i], i);
    }
    return mesh;
}

} // namespace orrin::engine
