#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/files/ByteStream.h"
#include "engine/math/Matrix.h"

namespace tinygltf {
class Model;
struct Scene;
} // namespace tinygltf

namespace orrin::engine {

/// A parsed glTF file, with checked access to its numbers, which are in the file's own space. Any thread. Everything
/// here throws for a damaged file.
class GltfFile : NonCopyable {
public:
    /// Answers the bytes of a file that a glTF file names by its URI, decoded, or throws an `Error` that names it, also
    /// for a file larger than `mostBytes`.
    using OutsideFiles = std::function<Bytes(const std::string& uri, uint64_t mostBytes)>;

    /// Decodes no image: each stays as its bytes. "extras" are kept as text too. Buffers and images in files of their
    /// own, as exporters write them beside a ".gltf" file, come from `readOutside`, together no more than the limit.
    /// Without it, no other file is opened: a buffer in one is an error, and an image in one stays empty.
    explicit GltfFile(std::span<const uint8_t> bytes, const OutsideFiles& readOutside = {});
    ~GltfFile();

    /// Whether what the extension changes is read, so that a file may require it. A file that requires any other is
    /// refused, since it cannot be read as it is meant without it.
    static bool Applies(std::string_view extension);

    const tinygltf::Model& model() const { return *m_Model; }
    /// What the file shows: the scene that its "scene" names, or else its first, as viewers take it. Null for a file
    /// without scenes.
    const tinygltf::Scene* scene() const;

    /// Of up to four components; those that the accessor lacks are as in (0, 0, 0, 1).
    std::vector<float4> ReadVectors(int accessor) const;
    std::vector<uint32_t> ReadIndices(int accessor) const;
    std::vector<float4x4> ReadMatrices(int accessor) const;
    float4x4 LocalMatrixOf(int node) const;

private:
    std::unique_ptr<tinygltf::Model> m_Model;
};

} // namespace orrin::engine
