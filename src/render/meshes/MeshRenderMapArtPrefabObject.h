#pragma once

#include "render/meshes/MeshRenderMapArtPrefabAsset.h"
#include "render/meshes/MeshRenderParentObject.h"
#include "world/decorations/WorldDecorationHandle.h"

namespace orrin {

/// Draws one level of a `MeshRenderMapArtPrefabAsset`.
class MeshRenderMapArtPrefabObject final : public MeshRenderParentObject<MeshRenderMapArtPrefabObject> {
public:
    using SingleLODObjectInfo = MeshRenderMapArtPrefabAsset::SingleLODObjectInfo;

    /// With a scene and `CheckObstacle` each piece is hidden until it is found clear of obstacles.
    static std::shared_ptr<MeshRenderMapArtPrefabObject> CreateObject(const GameScene* scene, Ref<Transform> parent,
                                                                      const SingleLODObjectInfo& objInfo,
                                                                      bool shadowEnable, bool CheckObstacle);
    static std::shared_ptr<MeshRenderMapArtPrefabObject> CreateObject(Ref<Transform> parent,
                                                                      const SingleLODObjectInfo& objInfo,
                                                                      bool shadowEnable, bool CheckObstacle) {
        return CreateObject(nullptr, parent, objInfo, shadowEnable, CheckObstacle);
    }

    /// The contexts count the plain meshes, then the nested objects. `state` is whether an obstacle overlaps.
    void OnDescorationObstacleStateChanged(int32_t context, bool state);

private:
    void Init(const SingleLODObjectInfo& objInfo, bool checksObstacles);
    Ref<Transform> AddMesh(const MeshRenderMapArtPrefabAsset::MeshRenderObjectInfo& info);
    /// Empty when its asset has no such object.
    Ref<Transform> AddNestedObject(const MeshRenderMapArtPrefabAsset::MeshRenderAssetObjectInfo& info);
    void AddDecoration(Ref<Transform> piece, float radius);
    void BindPropertySet();

    void OnShadowStateChanged() override;
    void OnRelease() override;
    void MaterialPropChanged() override;
    void OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) override;
    void OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) override;
    void OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) override;

    std::vector<std::shared_ptr<GameObjectRenderer>> m_ChildrenGameObject;
    std::vector<WorldDecorationHandle> m_DescorationHandles;
};

} // namespace orrin
