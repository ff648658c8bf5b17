#pragma once

#include "render/previews/MeshRenderObjectPreview.h"

namespace orrin {

class MeshRenderObjectGroupAsset;

/// Previews a group with one child preview for each entry, and can write the children back into the asset.
class RenderDataGroupPreview final : public MeshRenderObjectPreview {
public:
    static void Describe(TypeBuilder<RenderDataGroupPreview>& type);

    /// Empty when the asset is of another kind.
    AssetRef<MeshRenderObjectGroupAsset> RenderData() const;
    void SetRenderData(const AssetRef<MeshRenderObjectGroupAsset>& group);

    void SetEditEnable(bool editEnable) { Editing = editEnable; }
    /// Moves a preview that is no group under this one; only while `Editing`.
    bool AddRenderData(Ref<MeshRenderObjectPreview> preview);
    /// Replaces the asset's entries with the children, the last first, and destroys the children that show no object.
    /// Answers whether the asset is now another object, which it never is.
    bool RefreshData();

    std::span<const std::string> GetBindPointNames() const override { return {}; }

    bool Editing = false;

private:
    void OnEnabled() override;
    void RefreshMeshAndMaterial() override;

    void RefreshAnimator();
};

} // namespace orrin
