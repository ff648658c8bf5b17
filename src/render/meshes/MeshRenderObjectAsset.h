#pragma once

#include "core/containers/HeapNonSequenceSet.h"
#include "render/meshes/MeshRenderAsset.h"
#include "render/meshes/MeshRenderObjectData.h"

namespace orrin::engine {
class Texture;
}

namespace orrin {

class MeshRenderSingleObject;

/// The common kind of mesh render asset: a list of objects, each made of meshes. What its render objects share, the
/// runtime asset, exists from the first of them until the last is released.
///
///     { "$type": "MeshRenderObjectAsset", "datas": [{ "fbxName": "Tower", "BindPoints": ["P_Flag"], "TotalMeshes": [
///         { "name": "Walls", "Mesh": "City/Tower", "Material": "City/Stone",
///           "MeshBounds": { "center": [0, 2, 0], "extents": [1, 2, 1] } }] }] }
class MeshRenderObjectAsset : public MeshRenderAsset {
public:
    static void Describe(TypeBuilder<MeshRenderObjectAsset>& type);

    /// The level of detail of every asset, those in use too.
    static void SetMeshLOD(int32_t lod);

    /// White for an index outside the palette.
    bool GetAdjustColor(int32_t colorIndex, Color& color) const override;
    bool GetRenderObjectIndex(std::string_view objName, int32_t& index) const override;
    using MeshRenderAsset::CreateRenderObject;
    std::shared_ptr<IRenderObject> CreateRenderObject(Ref<Transform> parent, int32_t fbxIndex,
                                                      bool shadowEnable) override;
    void OnRenderObjectRelease(NonSequenceSetId id);

    /// Repeating either does nothing.
    void CreateRunTimeAsset();
    void ReleaseRuntimeAsset();

    /// Whether each mesh entry draws with its own copy of its material, which `InitMaterialInstance` sets up whenever
    /// it is made or the level of detail changes.
    virtual bool NeedCreateMaterialInstance() const { return false; }
    virtual void InitMaterialInstance(Material& /*materialInstance*/, const std::string& /*meshName*/) {}

    std::vector<MeshRenderObjectData> datas;
    std::vector<Color> AdjustColors;
    /// Those that stream are asked for a low resolution while nothing draws them.
    std::vector<AssetRef<Texture>> Textures;

protected:
    /// An override calls these.
    void OnEnabled() override;
    void OnDisabled() override { ReleaseRuntimeAsset(); }

private:
    static constexpr int32_t k_InitialCapacity = 100;

    /// The assets whose runtime asset exists.
    static HeapNonSequenceSet<Ref<MeshRenderObjectAsset>>& TotalAsset();

    void RequestMipLevel(std::optional<int> level);

    static inline int32_t m_MeshLOD = 0;

    HeapNonSequenceSet<std::weak_ptr<MeshRenderSingleObject>> m_TotalRenderObj{k_InitialCapacity};
    bool m_RuntimeAssetCreateFlag = false;
    NonSequenceSetId m_TotalAssetId;
};

} // namespace orrin
