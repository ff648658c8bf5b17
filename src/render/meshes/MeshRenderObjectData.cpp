/*
 * Passes the runtime asset calls of the owning asset on to each mesh entry, and looks up and
 * applies the local poses of those entries. Poses lie in a list of their own and are matched by
 * name, so an entry may go without one.
 */
#include "render/meshes/MeshRenderObjectData.h"

#include "core/containers/IndexOf.h"
#include "core/util/OrrinExtTransform.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void SingleMeshLocalTransform::Describe(TypeBuilder<SingleMeshLocalTransform>& type) {
    type.Field("name", &SingleMeshLocalTransform::name)
        .Field("position", &SingleMeshLocalTransform::position)
        .Field("scale", &SingleMeshLocalTransform::scale)
        .Field("rotation", &SingleMeshLocalTransform::rotation);
}

void MeshRenderObjectData::Describe(TypeBuilder<MeshRenderObjectData>& type) {
    type.Field("fbxName", &MeshRenderObjectData::fbxName)
        .Field("BindPoints", &MeshRenderObjectData::BindPoints)
        .Field("TotalMeshes", &MeshRenderObjectData::TotalMeshes)
        .Field("TotalMeshTransform", &MeshRenderObjectData::TotalMeshTransform);
}

void MeshRenderObjectData::CreateRuntimeAsset(MeshRenderObjectAsset& asset, int32_t lod) {
    // If an entry throws, the asset's flag stays unset, and the next attempt starts again from the
    // first entry, including those already done.
    for (RenderAssetSingleMesh& mesh : TotalMeshes) {
        mesh.CreateRuntimeAsset(asset, *this, lod);
    }
}

void MeshRenderObjectData::ReleaseRuntimeAsset() {
    for (RenderAssetSingleMesh& mesh : TotalMeshes) {
        mesh.ClearRuntimeAsset();
    }
}

void MeshRenderObjectData::SetMeshLOD(int32_t lod) {
    for (RenderAssetSingleMesh& mesh : TotalMeshes) {
        mesh.SetMeshLOD(lod);
    }
}

bool MeshRenderObjectData::GetLocalTransformIndex(std::string_view meshName, int32_t& index) const {
    // The index belongs to TotalMeshTransform, not TotalMeshes. With meshes Walls and Roof and a
    // pose for Roof only, Roof gives 0 and Walls gives -1.
    index = IndexOf(TotalMeshTransform, meshName, &SingleMeshLocalTransform::name);
    return index >= 0;
}

void MeshRenderObjectData::SetupLocalTransform(Ref<Transform> transform, int32_t dataIndex) const {
    // The -1 of a failed lookup can be passed straight in; the transform then keeps the pose it
    // has.
    if (dataIndex >= 0) {
        const SingleMeshLocalTransform& pose = At(TotalMeshTransform, dataIndex);
        OrrinExtUtil::SetLocalPose(transform, pose.position, pose.rotation, pose.scale);
    }
}

} // namespace orrin
