#pragma once

#include "engine/scene/SceneObject.h"
#include "render/materials/MaterialPropSet.h"
#include "render/meshes/MeshRenderAsset.h"

namespace orrin::engine {
class MeshFilter;
class MeshRenderer;
} // namespace orrin::engine

namespace orrin {

class TimeLineRenderObject;

/// Shows an object of a mesh render asset on an ordinary scene object, for content that is placed by hand. Each time it
/// is enabled it destroys all its children and builds itself anew from plain renderers.
class MeshRenderObjectPreview : public Component, public IBindPointGroup, public IMaterialPropObject {
public:
    static void Describe(TypeBuilder<MeshRenderObjectPreview>& type);

    /// A new scene object with the kind of preview that suits the asset; empty without an asset.
    static Ref<MeshRenderObjectPreview> CreatePreviewObject(Ref<Transform> parent,
                                                            const AssetRef<MeshRenderAsset>& asset,
                                                            const std::string& fbxName, int32_t adjustColorIndex);

    /// Ignores an index that the asset's palette lacks.
    void SetAdjustColorIndex(int32_t index);
    /// Builds it anew, if it is running.
    void Reactive();

    Ref<Transform> rootTransform() const override { return transform(); }
    Ref<Transform> GetBindPointTransform(int32_t index) override { return FindBindPoint(index); }
    Ref<Transform> GetBindPointTransform(std::string_view name) override { return FindBindPoint(name); }
    virtual std::span<const std::string> GetBindPointNames() const = 0;

    MaterialPropSet& materialPropSet() override { return m_MaterialPropGroup; }
    /// The renderers follow in the next frame.
    void MaterialPropChanged() override;

    /// Replaces its scene object with a cut-scene actor of the same name. A group is destroyed, and gives none. Outside
    /// play mode the scene object is gone on return, in play mode at the end of the frame.
    Ref<TimeLineRenderObject> CovertToTimeLineObj();
    /// Leaves plain scene objects and renderers, and destroys this preview and those below it.
    void CovertToGameObject();

    /// For a tool: a field has been edited, and the object is selected.
    void OnValidate();
    void OnDrawGizmosSelected();

    AssetRef<MeshRenderAsset> asset;
    /// The object within the asset.
    std::string fbxName;

protected:
    /// An override calls these.
    void OnEnabled() override;
    void OnDisabled() override { ClearChildren(); }

    virtual void RefreshMeshAndMaterial() = 0;

    Ref<SceneObject> AddChild(const std::string& name, HideFlags hideFlags);
    Ref<Transform> FindBindPoint(int32_t index) const;
    Ref<Transform> FindBindPoint(std::string_view name) const;
    /// False when the asset's palette has no such colour.
    bool ApplyAdjustColor(int32_t index);
    void ResetSortingOrders();

    int32_t m_AdjustColorIndex = 0;

private:
    void OnMaterialPropertyFloatValueSet(PropertyId, float) override { MaterialPropChanged(); }
    void OnMaterialPropertyVectorValueSet(PropertyId, float4) override { MaterialPropChanged(); }
    void OnMaterialPropertyTextureValueSet(PropertyId, const AssetRef<Texture>&) override { MaterialPropChanged(); }

    void ClearChildren();
    Task FollowOverrides();
    void ApplyPropertyBlock();

    std::vector<Ref<Transform>> m_BindPoints;
    MaterialPropSet m_MaterialPropGroup{this};
    bool m_HaveOverridesChanged = false;
    TaskId m_FollowTask = TaskId::None;
    bool m_KeepsChildren = false;
    /// Scratch.
    std::vector<Ref<MeshRenderer>> m_Renderers;
};

} // namespace orrin
