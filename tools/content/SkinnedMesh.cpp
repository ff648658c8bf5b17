#include "content/SkinnedMesh.h"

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

} // namespace

SkinnedMesh::SkinnedMesh(const GltfFile& file) : m_Data(ReadScene(file)) {
    const std::vector<float4x4> restPose = Rig(file, -1).PoseAt(0);
    m_Data.colors.resize(m_Data.positions.size(), k_White);
    for (const MeshData::Source& part : m_Data.sources) {
        AddInfluences(file, part, restPose);
        ApplyMaterial(file, part);
    }
}

void SkinnedMesh::AddInfluences(const GltfFile& file, const MeshData::Source& part,
                                std::span<const float4x4> restPose) {
    const int skinIndex = At(file.model().nodes, part.node).skin;
    if (skinIndex < 0) {
        m_Influences.insert(m_Influences.end(), part.vertexCount, {{Use({part.node, Inverse(restPose[part.node])})}});
        return;
    }
    const tinygltf::Skin& skin = At(file.model().skins, skinIndex);
    const std::vector<float4x4> inverseBinds = skin.inverseBindMatrices < 0
                                                   ? std::vector(skin.joints.size(), k_IdentityMatrix)
                                                   : file.ReadMatrices(skin.inverseBindMatrices);
    const std::vector<float4> joints = ReadAttribute(file, part, "JOINTS_0");
    const std::vector<float4> weights = ReadAttribute(file, part, "WEIGHTS_0");
    for (size_t vertex = 0; vertex < part.vertexCount; ++vertex) {
        const float4 given = glm::max(At(weights, vertex), 0.0F);
        const float total = glm::dot(given, float4(1));
        Influences& influences = m_Influences.emplace_back();
        if (total > 0) {
            influences.weights = given / total;
        }
        for (int i = 0; i < float4::length(); ++i) {
            if (influences.weights[i] > 0) {
                const int joint = ToInt(At(joints, vertex)[i]);
                influences.bones[i] = Use({At(skin.joints, joint), At(inverseBinds, joint)});
            }
        }
    }
}

void SkinnedMesh::ApplyMaterial(const GltfFile& file, const MeshData::Source& part) {
    const int material = PrimitiveOf(file, part).material;
    if (IndexOf(m_Materials, material) < 0) {
        m_Materials.push_back(material);
    }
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
    if (IndexOf(m_Bones, bone) < 0) {
        m_Bones.push_back(bone);
        return boneCount() - 1;
    }
    return IndexOf(m_Bones, bone);
}

std::vector<float4x4> SkinnedMesh::BoneMatrices(std::span<const float4x4> nodes) const {
    std::vector<float4x4> matrices;
    for (const Bone& bone : m_Bones) {
        matrices.push_back(MirrorGltf(At(nodes, bone.node) * bone.inverseBind));
    }
    return matrices;
}

Bounds SkinnedMesh::BoundsIn(std::span<const float4x4> boneMatrices) const {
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
            four[i] = PoseTexture::PackInfluence(influences.bones[i], influences.weights[i]);
        }
    }
    AssetRef<Mesh> mesh = CreateMesh(merged);
    mesh->SetColors(colors);
    mesh->SetUVs(1, packed);
    return mesh;
}

} // namespace orrin::content
