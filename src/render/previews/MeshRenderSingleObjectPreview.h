#pragma once

#include "render/previews/MeshRenderObjectPreview.h"

namespace orrin {

class MeshRenderObjectAsset;
struct MeshRenderObjectData;

/// Previews one object of a `MeshRenderObjectAsset`, at the finest level of detail. It builds the asset's runtime
/// state and never releases it.
class MeshRenderSingleObjectPreview : public MeshRenderObjectPreview {
public:
    static void Describe(TypeBuilder<MeshRenderSingleObjectPreview>& type);

    /// Empty when the asset is of another kind.
    AssetRef<MeshRenderObjectAsset> renderObjectAsset() const;
    /// Null when the asset has no object called `fbxName`.
    MeshRenderObjectData* Data() const;
    std::span<const std::string> GetBindPointNames() const override;

    /// Starts the overrides afresh from the `MaterialPropertyArea` above it and the tint.
    virtual void RefreshMaterialProperty();

protected:
    void RefreshMeshAndMaterial() override;

private:
    void OnFrame() override;

    /// Answers whether one of them is on this object itself.
    bool ShowMeshes(MeshRenderObjectData& data);

    Ref<Transform> m_Parent;
};

/// Adds the tree's place in the atlas.
class MeshRenderAtlasTreePreview final : public MeshRenderSingleObjectPreview {
public:
    static void Describe(TypeBuilder<MeshRenderAtlasTreePreview>& type);

    void RefreshMaterialProperty() override;
};

} // namespace orrin
