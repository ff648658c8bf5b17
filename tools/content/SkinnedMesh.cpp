/*
 * Merges what a glTF scene shows into one mesh and ties each vertex to at most four bones, where a
 * bone is a node together with an inverse bind matrix. The constructor goes through the parts of
 * the mesh, collects influences, bones and materials, tints the vertices, and at the end turns
 * triangles that the rest pose mirrors. `m_Influences` runs parallel to the vertices of `m_Data`,
 * and its indices point into `m_Bones`. `BoneMatrices` keeps the order of `m_Bones`, so its result
 * is what `BoundsIn` expects, and what the influences packed by `ToMesh` refer to.
 */
#include "content/SkinnedMesh.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "content/Rig.h"
#include "core/containers/IndexOf.h"
#include "render/skinning/PoseTexture.h"

namespace orrin::content {
namespace {

/// A file without a scene places none of its nodes, and a viewer shows nothing of it.
MeshData ReadScene(const GltfFile& file) {
    if (!file.scene()) {
        throw FormatError("it has no scene, and a figure is what its scene shows");
    }
    return ReadMeshData(file);
}

const tinygltf::Primitive& PrimitiveOf(const GltfFile& file, const MeshData::Source& part) {
    return At(At(file.model().meshes, At(file.model().nodes, part.node).mesh).primitives, part.primitive);
}

std::vector<float4> ReadAttribute(const GltfFile& file, const MeshData::Source& part, const std::string& name) {
    const auto& attributes = PrimitiveOf(file, part).attributes;
    if (!attributes.contains(name)) {
        throw FormatError("a skinned mesh has no " + name);
    }
    return file.ReadVectors(attributes.at(name));
}

/// A joint by its place in the skin's list.
struct JointWeight {
    // Not a node's index: `AddInfluences` looks up the node in the skin's `joints`, and the
    // inverse bind matrix at the same place.
    int joint = 0;
    float weight = 0;
};

/// Of each element of the primitive, the joints that weigh on it, in the file's order: four to a set, in "JOINTS_0" and
/// "WEIGHTS_0", "JOINTS_1" and "WEIGHTS_1", and on.
std::vector<std::vector<JointWeight>> ReadJoints(const GltfFile& file, const MeshData::Source& part) {
    const auto& attributes = PrimitiveOf(file, part).attributes;
    std::vector<std::vector<JointWeight>> elements(At(file.model().accessors, attributes.at("POSITION")).count);
    // The first set is read even if it is missing, so that `ReadAttribute` refuses a skinned mesh
    // without joints. Later sets are optional, and the first gap in their numbers ends the loop.
    for (int set = 0; set == 0 || attributes.contains(fmt::format("JOINTS_{}", set)); ++set) {
        const std::vector<float4> joints = ReadAttribute(file, part, fmt::format("JOINTS_{}", set));
        const std::vector<float4> weights = ReadAttribute(file, part, fmt::format("WEIGHTS_{}", set));
        if (joints.size() != elements.size() || weights.size() != elements.size()) {
            throw FormatError(fmt::format("JOINTS_{0} or WEIGHTS_{0} is not as long as POSITION", set));
        }
        for (size_t element = 0; element < elements.size(); ++element) {
            for (int i = 0; i < float4::length(); ++i) {
                // Exporters fill unused places with a weight of 0. Left in, they would count
                // towards the four and could make a vertex look as if it had lost a joint.
                if (weights[element][i] > 0) {
                    elements[element].push_back({ToInt(joints[element][i]), weights[element][i]});
                }
            }
        }
    }
    return elements;
}

constexpr size_t k_MostJoints = 4;

/// Keeps the four that weigh most, and scales them to a sum of 1. Answers whether it left any out. A vertex that no
/// joint weighs, which glTF does not allow, follows the skin's first joint.
bool KeepStrongest(std::vector<JointWeight>& joints) {
    const bool isOver = joints.size() > k_MostJoints;
    if (isOver) {
        // A stable sort leaves equal weights in the file's order. Of 0.1, 0.4, 0.1, 0.3 and 0.1,
        // it keeps 0.4, 0.3 and the first two of 0.1. Their sum is 0.9, so they become about 0.44,
        // 0.33, 0.11 and 0.11.
        std::ranges::stable_sort(joints, std::greater(), &JointWeight::weight);
        joints.resize(k_MostJoints);
    }
    // Also keeps the total below from being 0, as the weights that `ReadJoints` lets through are
    // above 0.
    if (joints.empty()) {
        joints.push_back({0, 1});
    }
    float total = 0;
    for (const JointWeight& joint : joints) {
        total += joint.weight;
    }
    for (JointWeight& joint : joints) {
        joint.weight /= total;
    }
    return isOver;
}

} // namespace

SkinnedMesh::SkinnedMesh(const GltfFile& file) : m_Data(ReadScene(file)) {
    const std::vector<float4x4> restPose = Rig(file, -1).PoseAt(0);
    // White, because `ApplyMaterial` multiplies its colour into what is there.
    m_Data.colors.resize(m_Data.positions.size(), k_White);
    for (const MeshData::Source& part : m_Data.sources) {
        // Appends to `m_Influences`, so the parts have to come in the order of their vertices in
        // `m_Data`.
        AddInfluences(file, part, restPose);
        ApplyMaterial(file, part);
    }
    // Needs the influences and bones of all parts, so it follows the loop.
    TurnMirroredTriangles(restPose);
}

void SkinnedMesh::AddInfluences(const GltfFile& file, const MeshData::Source& part,
                                std::span<const float4x4> restPose) {
    const int skinIndex = At(file.model().nodes, part.node).skin;
    if (skinIndex < 0) {
        // The whole part follows one bone with full weight. At rest the node's matrix and its
        // inverse cancel out, so the vertices stay where `ReadMeshData` put them, and an animation
        // moves them by the difference from rest.
        m_Influences.insert(m_Influences.end(), part.vertexCount, {{Use({part.node, Inverse(restPose[part.node])})}});
        return;
    }
    const tinygltf::Skin& skin = At(file.model().skins, skinIndex);
    // In glTF, a skin without these matrices has the identity for each joint.
    const std::vector<float4x4> inverseBinds = skin.inverseBindMatrices < 0
                                                   ? std::vector(skin.joints.size(), k_IdentityMatrix)
                                                   : file.ReadMatrices(skin.inverseBindMatrices);
    std::vector<Influences> ofElements;
    for (std::vector<JointWeight>& joints : ReadJoints(file, part)) {
        // Counts the elements of the file, before the loop below repeats any of them for several
        // vertices.
        m_VerticesBeyondFourJoints += KeepStrongest(joints) ? 1 : 0;
        Influences& influences = ofElements.emplace_back();
        for (size_t i = 0; i < joints.size(); ++i) {
            const int joint = joints[i].joint;
            // A vertex with fewer than four joints leaves the other places at bone 0. `weights`
            // starts as 1, 0, 0, 0, so they weigh nothing.
            influences.bones[i] = Use({At(skin.joints, joint), At(inverseBinds, joint)});
            influences.weights[static_cast<int>(i)] = joints[i].weight;
        }
    }
    for (size_t vertex = 0; vertex < part.vertexCount; ++vertex) {
        // The merged mesh can have its vertices in another order or number than the primitive, so
        // each one looks up the element that it came from.
        m_Influences.push_back(At(ofElements, part.ElementOf(vertex)));
    }
}

void SkinnedMesh::TurnMirroredTriangles(std::span<const float4x4> restPose) {
    const std::vector<float4x4> bones = BoneMatrices(restPose);
    std::vector<bool> mirrored;
    for (const Influences& influences : m_Influences) {
        float4x4 blended(0);
        for (int i = 0; i < float4::length(); ++i) {
            blended += influences.weights[i] * bones[influences.bones[i]];
        }
        // A negative determinant means that the vertex's blended matrix turns left into right,
        // which reverses the order of a triangle's corners as seen from outside.
        mirrored.push_back(glm::determinant(blended) < 0);
    }
    for (std::vector<uint32_t>& triangles : m_Data.subMeshes) {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            // Where the corners disagree, as across a joint that mirrors its children, most of them decide.
            if (mirrored[triangles[i]] + mirrored[triangles[i + 1]] + mirrored[triangles[i + 2]] >= 2) {
                // Swapping two corners turns the triangle round: 0, 1, 2 becomes 0, 2, 1.
                std::swap(triangles[i + 1], triangles[i + 2]);
            }
        }
    }
}

void SkinnedMesh::ApplyMaterial(const GltfFile& file, const MeshData::Source& part) {
    const int material = PrimitiveOf(file, part).material;
    // Also lists -1, for parts without a material, and keeps the order of first use.
    if (IndexOf(m_Materials, material) < 0) {
        m_Materials.push_back(material);
    }
    // The default material of glTF is white, so the colours stay as they are.
    if (material < 0) {
        return;
    }
    const tinygltf::PbrMetallicRoughness& surface = At(file.model().materials, material).pbrMetallicRoughness;
    const auto channel = [&](int index) { return static_cast<float>(At(surface.baseColorFactor, index)); };
    for (Color& color : std::span(m_Data.colors).subspan(part.firstVertex, part.vertexCount)) {
        color = color * Color{channel(0), channel(1), channel(2)};
    }
}

int SkinnedMesh::Use(const Bone& bone) {
    // Bones are the same only if node and matrix both match, so a joint that two skins bind
    // differently takes two places.
    if (IndexOf(m_Bones, bone) < 0) {
        m_Bones.push_back(bone);
        return boneCount() - 1;
    }
    return IndexOf(m_Bones, bone);
}

std::vector<float4x4> SkinnedMesh::BoneMatrices(std::span<const float4x4> nodes) const {
    std::vector<float4x4> matrices;
    for (const Bone& bone : m_Bones) {
        // Read from the right: the inverse bind matrix takes a vertex into the space of the joint,
        // and the node's matrix takes it from there to its posed place in the file's space.
        matrices.push_back(MirrorGltf(At(nodes, bone.node) * bone.inverseBind));
    }
    return matrices;
}

Bounds SkinnedMesh::BoundsIn(std::span<const float4x4> boneMatrices) const {
    // Starts without bounds, so that the first vertex sets them and the origin is not drawn in.
    // There has to be at least one vertex.
    std::optional<Bounds> bounds;
    for (size_t vertex = 0; vertex < m_Influences.size(); ++vertex) {
        const Influences& influences = m_Influences[vertex];
        float3 posed{};
        for (int i = 0; i < float4::length(); ++i) {
            posed +=
                influences.weights[i] * TransformPoint(boneMatrices[influences.bones[i]], m_Data.positions[vertex]);
        }
        bounds = bounds.value_or(Bounds{posed});
        bounds->Merge(posed);
    }
    return Deref(bounds);
}

AssetRef<Mesh> SkinnedMesh::ToMesh() const {
    // Works on a copy, so that `m_Data` keeps its own sub-meshes. The indices can be joined as
    // they are, since the sub-meshes share one list of vertices.
    MeshData merged = m_Data;
    merged.subMeshes.assign(1, {});
    for (const std::vector<uint32_t>& triangles : m_Data.subMeshes) {
        std::ranges::copy(triangles, std::back_inserter(merged.subMeshes.front()));
    }
    std::vector<Color32> colors;
    std::ranges::transform(m_Data.colors, std::back_inserter(colors), ToColor32);
    std::vector<float4> packed;
    for (const Influences& influences : m_Influences) {
        float4& four = packed.emplace_back();
        for (int i = 0; i < float4::length(); ++i) {
            // Bone and weight share one float, so four influences fit into one `float4`.
            four[i] = PoseTexture::PackInfluence(influences.bones[i], influences.weights[i]);
        }
    }
    AssetRef<Mesh> mesh = CreateMesh(merged);
    mesh->SetColors(colors);
    mesh->SetUVs(1, packed);
    return mesh;
}

} // namespace orrin::content
