#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Matrix.h"

namespace tinygltf {
class Model;
}

namespace orrin::engine {

/// A parsed glTF file, with checked access to its numbers, which are in the file's own space. Any thread. Everything
/// here throws for a damaged file.
class GltfFile : NonCopyable {
public:
    /// Opens no other file, and decodes no image: one inside the file stays as its bytes. "extras" are kept as text
    /// too.
    explicit GltfFile(std::span<const uint8_t> bytes);
    ~GltfFile();

    const tinygltf::Model& model() const { return *m_Model; }

    /// Of up to four components; those that the accessor lacks are as in (0, 0, 0, 1).
    std::vector<float4> ReadVectors(int accessor) const;
    std::vector<uint32_t> ReadIndices(int accessor) const;
    std::vector<float4x4> ReadMatrices(int accessor) const;
    float4x4 LocalMatrixOf(int node) const;

private:
    std::unique_ptr<tinygltf::Model> m_Model;
};

} // namespace orrin::engine
