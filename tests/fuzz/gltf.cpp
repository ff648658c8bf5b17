// A mesh from a bundle, in either of the file's forms, decoded as a load does. Whatever decodes must be geometry that
// the renderer can take: attributes as long as the positions, and sub-meshes of whole triangles that name them. Then
// the file is read as the content tool reads an artist's, with files beside it (each of them the input again), and its
// JPEG images are decoded.
#include "engine/gfx/decoders/Gltf.h"

#include <tiny_gltf.h>

#include "engine/gfx/decoders/GltfFile.h"
#include "engine/gfx/decoders/Jpeg.h"
#include "engine/io/InputLimits.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr size_t k_TriangleCorners = 3;

template <class Attribute>
void CheckLength(const std::vector<Attribute>& attribute, size_t vertexCount) {
    Check(attribute.empty() || attribute.size() == vertexCount, "an attribute is empty or as long as the positions");
}

void CheckMesh(const MeshData& mesh) {
    const size_t vertexCount = mesh.positions.size();
    CheckLength(mesh.normals, vertexCount);
    CheckLength(mesh.tangents, vertexCount);
    CheckLength(mesh.colors, vertexCount);
    for (const std::vector<float2>& uvs : mesh.uvs) {
        CheckLength(uvs, vertexCount);
    }
    Check(mesh.sources.size() == mesh.subMeshes.size(), "each sub-mesh says where it comes from");
    for (size_t i = 0; i < mesh.subMeshes.size(); ++i) {
        const MeshData::Source& source = mesh.sources[i];
        Check(source.firstVertex + source.vertexCount <= vertexCount, "a sub-mesh's own vertices are in the mesh");
        Check(source.elements.empty() || source.elements.size() == source.vertexCount,
              "each of a sub-mesh's own vertices, or none, says which element it was made of");
        Check(mesh.subMeshes[i].size() % k_TriangleCorners == 0, "a sub-mesh is whole triangles");
        for (const uint32_t index : mesh.subMeshes[i]) {
            Check(index < vertexCount, "a sub-mesh's index names a vertex");
        }
    }
}

/// The JPEG harness checks what decodes.
void DecodeImages(const GltfFile& file) {
    for (const tinygltf::Image& image : file.model().images) {
        if (IsJpeg(image.image)) {
            Parses<FormatError>([&] { DecodeJpeg(image.image, "image"); });
        }
    }
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    MeshData mesh;
    if (Parses<FormatError>([&] { mesh = DecodeGltf(input, "input.glb"); })) {
        CheckMesh(mesh);
    }
    const GltfFile::OutsideFiles readInput = [&](const std::string&, uint64_t mostBytes) {
        Check(mostBytes <= k_MaxGltfOutsideBytes, "the files beside it are given no more room than the limit");
        if (input.size() > mostBytes) {
            throw FormatError("too large");
        }
        return Bytes(input.begin(), input.end());
    };
    // The tool takes any of the file's errors for bad content, and names the file.
    std::unique_ptr<GltfFile> file;
    if (Parses<Error>([&] { file = std::make_unique<GltfFile>(input, readInput); })) {
        if (Parses<Error>([&] { mesh = ReadMeshData(*file); })) {
            CheckMesh(mesh);
        }
        DecodeImages(*file);
    }
}

} // namespace orrin::fuzz
