#pragma once

#include "engine/gfx/decoders/Gltf.h"

namespace orrin::content {

/// All that a glTF file shows, as one mesh whose every vertex follows up to four bones. A mesh without a skin follows
/// its own node. The colours of the file's materials go into the vertices.
class SkinnedMesh {
public:
    explicit SkinnedMesh(const GltfFile& file);

    int boneCount() const { return static_cast<int>(m_Bones.size()); }
    /// Of the file's vertices, those that more than four joints move: each keeps the four that weigh most.
    size_t verticesBeyondFourJoints() const { return m_VerticesBeyondFourJoints; }
    /// Those of the file that its primitives use, each once, -1 for glTF's default one.
    const std::vector<int>& materials() const { return m_Materials; }

    /// In our space: what takes a vertex from the mesh to where each bone puts it, for a pose of the `Rig`.
    std::vector<float4x4> BoneMatrices(std::span<const float4x4> nodes) const;
    Bounds BoundsIn(std::span<const float4x4> boneMatrices) const;

    /// With one sub-mesh, and the influences as its second texture coordinates.
    AssetRef<Mesh> ToMesh() const;

private:
    struct Bone {
        bool operator==(const Bone&) const = default;

        int node = 0;
        float4x4 inverseBind{1};
    };

    struct Influences {
        std::array<int, 4> bones{};
        float4 weights{1, 0, 0, 0};
    };

    void AddInfluences(const GltfFile& file, const MeshData::Source& part, std::span<const float4x4> restPose);
    /// Where the bones mirror a triangle at rest, as a root scaled by -1 does, it is turned, so that it faces outward.
    void TurnMirroredTriangles(std::span<const float4x4> restPose);
    void ApplyMaterial(const GltfFile& file, const MeshData::Source& part);
    /// Only the bones that move a vertex get a place in the texture.
    int Use(const Bone& bone);

    MeshData m_Data;
    std::vector<Influences> m_Influences;
    std::vector<Bone> m_Bones;
    std::vector<int> m_Materials;
    size_t m_VerticesBeyondFourJoints = 0;
};

} // namespace orrin::content
