#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Asset.h"
#include "render/meshes/LODMeshSerclializeInfo.h"

namespace orrin::engine {
class Material;
}

namespace orrin {

class MeshRenderObjectAsset;
struct MeshRenderObjectData;

enum class RenderAssetMeshType : int32_t {
    Default,
    /// Exists only to cast the projected shadow.
    ShadowProjector,
};

/// One mesh of a renderable object, with the material copy and the level of detail that all its render objects share.
class RenderAssetSingleMesh {
public:
    static void Describe(TypeBuilder<RenderAssetSingleMesh>& type);

    const AssetRef<engine::Material>& materialForRender() const {
        return m_MaterialInstance ? m_MaterialInstance : Material;
    }
    const AssetRef<engine::Mesh>& meshForRender() const { return m_MeshInstance ? m_MeshInstance : Mesh; }

    /// When repeated it makes a new mesh instance; the old one lasts while a renderer has it.
    void CreateRuntimeAsset(MeshRenderObjectAsset& asset, const MeshRenderObjectData& data, int32_t meshLOD);
    void ClearRuntimeAsset();

    /// Rewrites the mesh instance in place, when the level chooses another entry or `isInit` is set.
    void RefreshMeshInstance(int32_t meshLOD, bool isInit);
    void SetMeshLOD(int32_t lod) { RefreshMeshInstance(lod, false); }

    std::string name;
    AssetRef<engine::Mesh> Mesh;
    AssetRef<engine::Material> Material;
    /// By rising `RenderLOD`. With any, `Mesh` is not drawn.
    std::vector<LODMeshSerclializeInfo> LODMeshes;
    Bounds MeshBounds;
    RenderAssetMeshType MeshType = RenderAssetMeshType::Default;

    /// Set by `CreateRuntimeAsset`.
    bool HasLocalTransformInfo = false;
    int32_t LocalTransformIndex = -1;
    bool supportBRGRender = false;

private:
    void RefreshMaterialInstance();

    bool m_AnyLODMeshes = false;
    int32_t m_MeshLOD = 0;
    Ref<MeshRenderObjectAsset> m_OwnerAsset;
    AssetRef<engine::Material> m_MaterialInstance;
    AssetRef<engine::Mesh> m_MeshInstance;
};

} // namespace orrin
