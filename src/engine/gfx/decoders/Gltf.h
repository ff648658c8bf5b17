#pragma once

#include "engine/base/files/ByteStream.h"
#include "engine/gfx/resources/Mesh.h"

namespace orrin::engine {

class GltfFile;

/// Plain geometry, which any thread may make. An attribute is empty, or as long as the positions. The first texture
/// coordinates are those that the base colour texture reads, placed as its material says; the second are
/// "TEXCOORD_1".
struct MeshData {
    /// Where in the file a sub-mesh comes from, and which vertices are its own.
    struct Source {
        /// The element of the primitive's attributes that a vertex of its own was made of.
        size_t ElementOf(size_t vertex) const { return elements.empty() ? vertex : At(elements, vertex); }

        /// -1 in a file without a scene.
        int node = -1;
        size_t primitive = 0;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        /// For each vertex, where they are not the elements in their order: a primitive without normals gets flat
        /// ones, so that each corner of a triangle is a vertex of its own.
        std::vector<uint32_t> elements;
    };

    std::vector<float3> positions;
    std::vector<float3> normals;
    std::vector<float4> tangents;
    std::vector<Color> colors;
    std::array<std::vector<float2>, 2> uvs;
    std::vector<std::vector<uint32_t>> subMeshes;
    std::vector<Source> sources;
};

/// All that the scene of a ".glb" file, or of a ".gltf" file with its buffers inside, shows: placed as its nodes say,
/// with a sub-mesh for each primitive. x is mirrored into our space, faces stay outward, and v counts from the bottom.
/// Any thread. Throws a `FormatError` that begins with `name`.
MeshData DecodeGltf(std::span<const uint8_t> bytes, std::string_view name);
MeshData ReadMeshData(const GltfFile& file);

/// What a transformation in the file's space is in ours.
float4x4 MirrorGltf(const float4x4& matrix);

AssetRef<Mesh> CreateMesh(const MeshData& data);

} // namespace orrin::engine
