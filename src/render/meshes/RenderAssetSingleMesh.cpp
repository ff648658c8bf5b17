/*
 * Prepares the mesh and material that renderers share for one mesh of an asset.
 * `CreateRuntimeAsset` records the owner, clones the material if the asset wants that, and builds
 * a mesh instance if there are levels of detail. `RefreshMeshInstance` later rewrites that mesh
 * when the level changes, and sets up the material copy again for the new mesh name.
 */
#include "render/meshes/RenderAssetSingleMesh.h"

#include "core/util/Util.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/types/Describe.h"
#include "render/batched/BRGRenderManager.h"
#include "render/meshes/MeshRenderObjectAsset.h"

namespace orrin {
namespace {

bool CanBeBatched(const Material& material) {
    const auto manager = BRGRender::BRGRenderManager::InstanceOrNone();
    return material.enableInstancing && manager && manager->SupportBRGRender(material.shader());
}

} // namespace

void RenderAssetSingleMesh::Describe(TypeBuilder<RenderAssetSingleMesh>& type) {
    type.Field("name", &RenderAssetSingleMesh::name)
        .Field("Mesh", &RenderAssetSingleMesh::Mesh)
        .Field("Material", &RenderAssetSingleMesh::Material)
        .Field("LODMeshes", &RenderAssetSingleMesh::LODMeshes)
        .Field("MeshBounds", &RenderAssetSingleMesh::MeshBounds)
        .Field("MeshType", &RenderAssetSingleMesh::MeshType);
}

void RenderAssetSingleMesh::CreateRuntimeAsset(MeshRenderObjectAsset& asset, const MeshRenderObjectData& data,
                                               int32_t meshLOD) {
    HasLocalTransformInfo = data.GetLocalTransformIndex(name, LocalTransformIndex);
    m_OwnerAsset = &asset;
    m_AnyLODMeshes = !LODMeshes.empty();
    supportBRGRender = CanBeBatched(*Material);
    // The material copy comes first, because filling the mesh instance below initialises it again
    // with the name of the chosen level's mesh.
    if (asset.NeedCreateMaterialInstance()) {
        RefreshMaterialInstance();
    }
    if (m_AnyLODMeshes) {
        m_MeshInstance = MakeAsset<engine::Mesh>();
        m_MeshInstance->SetName(name);
        RefreshMeshInstance(meshLOD, true);
    }
}

void RenderAssetSingleMesh::ClearRuntimeAsset() {
    Util::Destroy(std::exchange(m_MaterialInstance, nullptr));
    Util::Destroy(std::exchange(m_MeshInstance, nullptr));
    m_AnyLODMeshes = false;
}

void RenderAssetSingleMesh::RefreshMeshInstance(int32_t meshLOD, bool isInit) {
    if (!m_AnyLODMeshes) {
        return;
    }
    // The last entry that `meshLOD` reaches wins, and the first serves when none is reached. With
    // entries at 0, 2 and 4, level 3 picks the entry at 2.
    const LODMeshSerclializeInfo* chosen = &At(LODMeshes, 0);
    for (const LODMeshSerclializeInfo& level : LODMeshes) {
        if (meshLOD >= level.RenderLOD) {
            chosen = &level;
        }
    }
    // `m_MeshLOD` starts at 0, so without `isInit` a new mesh instance whose entry is also 0 would
    // be left unfilled.
    if (!isInit && chosen->RenderLOD == m_MeshLOD) {
        return;
    }
    m_MeshLOD = chosen->RenderLOD;
    chosen->ApplyMeshInfo(*m_MeshInstance);
    if (m_MaterialInstance) {
        m_OwnerAsset->InitMaterialInstance(*m_MaterialInstance, chosen->MeshName);
    }
}

void RenderAssetSingleMesh::RefreshMaterialInstance() {
    // An existing copy is updated in place, so renderers that hold it keep the same material
    // object.
    if (m_MaterialInstance) {
        m_MaterialInstance->SetShader(Material->shader());
        m_MaterialInstance->CopyPropertiesFrom(*Material);
    } else {
        m_MaterialInstance = Material->Clone();
    }
    if (Mesh) {
        m_OwnerAsset->InitMaterialInstance(*m_MaterialInstance, Mesh->name());
    }
}

} // namespace orrin
