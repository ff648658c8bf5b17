#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "render/meshes/MeshRenderAsset.h"
#include "render/meshes/RenderLOD.h"

namespace orrin::engine {
class Material;
class Mesh;
} // namespace orrin::engine

namespace orrin {

class GameScene;

/// A piece of map art: for each level of detail, plain meshes and objects of other assets. Its objects are its levels.
class MeshRenderMapArtPrefabAsset : public MeshRenderAsset {
public:
    /// What both kinds of piece have.
    struct Placement {
        static void Describe(TypeBuilder<Placement>& type);

        float3 localPosition{};
        quaternion localRotation;
        float3 localScale{1};
        float CheckObstacleRadius = 0;
    };

    struct MeshRenderObjectInfo : Placement {
        static void Describe(TypeBuilder<MeshRenderObjectInfo>& type);

        AssetRef<Mesh> mesh;
        AssetRef<Material> material;
    };

    struct MeshRenderAssetObjectInfo : Placement {
        static void Describe(TypeBuilder<MeshRenderAssetObjectInfo>& type);

        AssetRef<MeshRenderAsset> asset;
        std::string meshName;
        /// Counts only when `asset` does not know `meshName`.
        int32_t meshIndex = 0;
    };

    struct SingleLODObjectInfo {
        static void Describe(TypeBuilder<SingleLODObjectInfo>& type);

        std::string name;
        RenderLOD LOD = RenderLOD::LOD0;
        std::vector<MeshRenderObjectInfo> MeshRenderObjects;
        std::vector<MeshRenderAssetObjectInfo> RenderAssetObjects;
    };

    static void Describe(TypeBuilder<MeshRenderMapArtPrefabAsset>& type);

    bool ContainsLOD(RenderLOD lod) const;
    bool GetRenderObjectIndex(std::string_view objName, int32_t& index) const override;

    using MeshRenderAsset::CreateRenderObject;
    std::shared_ptr<IRenderObject> CreateRenderObject(Ref<Transform> parent, int32_t objIndex,
                                                      bool shadowEnable) override;
    /// Only an object in a scene of the world checks for obstacles.
    std::shared_ptr<IRenderObject> CreateRenderObject(const GameScene* scene, Ref<Transform> parent, int32_t objIndex,
                                                      bool shadowEnable);

    /// Whether a piece is hidden while an obstacle overlaps it.
    bool CheckObstacle = false;
    std::vector<SingleLODObjectInfo> LODObjects;

private:
    void OnEnabled() override;
};

} // namespace orrin
