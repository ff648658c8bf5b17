#pragma once

#include "engine/math/Quaternion.h"
#include "render/meshes/RenderAssetSingleMesh.h"

namespace orrin::engine {
class Transform;
}

namespace orrin {

/// Where the mesh entry of the same name lies within its object.
struct SingleMeshLocalTransform {
    static void Describe(TypeBuilder<SingleMeshLocalTransform>& type);

    std::string name;
    float3 position{};
    float3 scale{1};
    quaternion rotation;
};

/// One renderable object of a `MeshRenderObjectAsset`.
struct MeshRenderObjectData {
    static void Describe(TypeBuilder<MeshRenderObjectData>& type);

    void CreateRuntimeAsset(MeshRenderObjectAsset& asset, int32_t lod);
    void ReleaseRuntimeAsset();
    void SetMeshLOD(int32_t lod);

    /// `index` is -1 when that mesh has none.
    bool GetLocalTransformIndex(std::string_view meshName, int32_t& index) const;
    /// Nothing for a negative index.
    void SetupLocalTransform(Ref<Transform> transform, int32_t dataIndex) const;

    std::string fbxName;
    std::vector<std::string> BindPoints;
    std::vector<RenderAssetSingleMesh> TotalMeshes;
    std::vector<SingleMeshLocalTransform> TotalMeshTransform;
};

} // namespace orrin
