#pragma once

#include "render/meshes/MeshRenderObject.h"

namespace orrin {

class GameObjectEmpty;
class GPUSkinningPlayer;
class MeshRenderObjectAsset;
struct MeshRenderObjectData;

/// Draws one `MeshRenderObjectData`: the first mesh without a local transform on its root, the others on children.
class MeshRenderSingleObject final : public MeshRenderObject<MeshRenderSingleObject>,
                                     public IGPUSkinningBindPointGroup {
public:
    /// For `MeshRenderObjectAsset::CreateRenderObject`, which has built the runtime asset and reserved `cacheId`.
    static std::shared_ptr<MeshRenderSingleObject> Create(Ref<Transform> parent, AssetRef<MeshRenderObjectAsset> asset,
                                                          NonSequenceSetId cacheId, int32_t dataIndex,
                                                          bool shadowEnable);

    /// The `GPUSkinningPlayer`, for an object of a `GPUSkinningMeshRenderAsset`.
    std::shared_ptr<IAnimPlayer> animPlayer() const override;
    GameObjectBase* rootObject() const override;

    /// A bind point exists only once it has been asked for here. Take away what hangs under it before `Release`.
    Ref<Transform> GetBindPointTransform(int32_t index) override;
    Ref<Transform> GetBindPointTransform(std::string_view name) override;
    bool TryGetBindPointTransform(int32_t index, Ref<Transform>& transform) const override;
    bool TryGetBindPointTransform(std::string_view name, Ref<Transform>& transform) const override;

private:
    void Init(Ref<Transform> parent);
    void CreateRenderers(Ref<Transform> parent);
    void ApplyShadowState(GameObjectRenderer& renderer, int32_t meshIndex) const;
    void ReleaseBindPoints();

    const MeshRenderObjectData& data() const;
    /// Each renderer that draws a mesh, with that mesh's index.
    template <class Visit>
    void ForEachRenderer(Visit visit);

    void OnShadowStateChanged() override;
    void OnRelease() override;
    void MaterialPropChanged() override;
    void OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) override;
    void OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) override;
    void OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) override;

    std::shared_ptr<GameObjectRenderer> m_RootRenderer;
    std::vector<std::shared_ptr<GameObjectRenderer>> m_Children;
    int32_t m_BindPointCount = 0;
    /// Empty until the first is asked for.
    std::vector<std::shared_ptr<GameObjectEmpty>> m_BindPoints;
    int32_t m_DataIndex = 0;
    NonSequenceSetId m_CacheId;
    AssetRef<MeshRenderObjectAsset> m_Asset;
    std::shared_ptr<GPUSkinningPlayer> m_GPUSkinningPlayer;
    int32_t m_RootRendererMeshIndex = -1;
};

} // namespace orrin
