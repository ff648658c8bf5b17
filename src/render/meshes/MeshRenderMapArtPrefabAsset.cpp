/*
 * Registers the fields of a map art asset, finds its levels and makes a render object from one of
 * them. An object index is a position in LODObjects, and GetRenderObjectIndex turns a level's name
 * into one. OnEnabled settles the index of each nested object ahead of time, so building a level
 * needs no search by name.
 */
#include "render/meshes/MeshRenderMapArtPrefabAsset.h"

#include "core/containers/IndexOf.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/types/Describe.h"
#include "render/meshes/MeshRenderMapArtPrefabObject.h"

namespace orrin {

void MeshRenderMapArtPrefabAsset::Placement::Describe(TypeBuilder<Placement>& type) {
    type.Field("localPosition", &Placement::localPosition)
        .Field("localRotation", &Placement::localRotation)
        .Field("localScale", &Placement::localScale)
        .Field("CheckObstacleRadius", &Placement::CheckObstacleRadius);
}

void MeshRenderMapArtPrefabAsset::MeshRenderObjectInfo::Describe(TypeBuilder<MeshRenderObjectInfo>& type) {
    type.Base<Placement>()
        .Field("mesh", &MeshRenderObjectInfo::mesh)
        .Field("material", &MeshRenderObjectInfo::material);
}

void MeshRenderMapArtPrefabAsset::MeshRenderAssetObjectInfo::Describe(TypeBuilder<MeshRenderAssetObjectInfo>& type) {
    type.Base<Placement>()
        .Field("asset", &MeshRenderAssetObjectInfo::asset)
        .Field("meshName", &MeshRenderAssetObjectInfo::meshName)
        .Field("meshIndex", &MeshRenderAssetObjectInfo::meshIndex);
}

void MeshRenderMapArtPrefabAsset::SingleLODObjectInfo::Describe(TypeBuilder<SingleLODObjectInfo>& type) {
    type.Field("name", &SingleLODObjectInfo::name)
        .Field("LOD", &SingleLODObjectInfo::LOD)
        .Field("MeshRenderObjects", &SingleLODObjectInfo::MeshRenderObjects)
        .Field("RenderAssetObjects", &SingleLODObjectInfo::RenderAssetObjects);
}

void MeshRenderMapArtPrefabAsset::Describe(TypeBuilder<MeshRenderMapArtPrefabAsset>& type) {
    type.Field("CheckObstacle", &MeshRenderMapArtPrefabAsset::CheckObstacle)
        .Field("LODObjects", &MeshRenderMapArtPrefabAsset::LODObjects);
}

// Compares the LOD field, not the position in the list: a level marked LOD0 counts even when it
// lies at index 2.
bool MeshRenderMapArtPrefabAsset::ContainsLOD(RenderLOD lod) const {
    return IndexOf(LODObjects, lod, &SingleLODObjectInfo::LOD) >= 0;
}

bool MeshRenderMapArtPrefabAsset::GetRenderObjectIndex(std::string_view objName, int32_t& index) const {
    // Written on a miss too, as -1, so a caller that wants to keep its old value must pass a
    // local.
    index = IndexOf(LODObjects, objName, &SingleLODObjectInfo::name);
    return index >= 0;
}

std::shared_ptr<IRenderObject> MeshRenderMapArtPrefabAsset::CreateRenderObject(Ref<Transform> parent, int32_t objIndex,
                                                                               bool shadowEnable) {
    // Without a scene the object is built with obstacle checks off, whatever CheckObstacle says.
    return CreateRenderObject(nullptr, parent, objIndex, shadowEnable);
}

std::shared_ptr<IRenderObject> MeshRenderMapArtPrefabAsset::CreateRenderObject(const GameScene* scene,
                                                                               Ref<Transform> parent, int32_t objIndex,
                                                                               bool shadowEnable) {
    // With two levels, 0 and 1 are valid and 2 gives null.
    if (!HasIndex(LODObjects, objIndex)) {
        return nullptr;
    }
    return MeshRenderMapArtPrefabObject::CreateObject(scene, parent, LODObjects[objIndex], shadowEnable, CheckObstacle);
}

void MeshRenderMapArtPrefabAsset::OnEnabled() {
    for (SingleLODObjectInfo& level : LODObjects) {
        for (MeshRenderAssetObjectInfo& nested : level.RenderAssetObjects) {
            // The local takes the -1 of a failed search, so the stored meshIndex survives it. With
            // a stored 3, a name found at position 1 changes it to 1, and an unknown name leaves
            // 3.
            if (int32_t index = -1; nested.asset && nested.asset->GetRenderObjectIndex(nested.meshName, index)) {
                nested.meshIndex = index;
            }
        }
    }
}

} // namespace orrin
