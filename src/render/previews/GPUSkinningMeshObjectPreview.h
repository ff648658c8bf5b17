#pragma once

#include "render/previews/MeshRenderSingleObjectPreview.h"

namespace orrin {

class GPUSkinningMeshRenderAsset;
class GPUSkinningPlayer;

/// Previews a skinned figure, looping one of its clips.
class GPUSkinningMeshObjectPreview final : public MeshRenderSingleObjectPreview, public IGPUSkinningBindPointGroup {
public:
    static void Describe(TypeBuilder<GPUSkinningMeshObjectPreview>& type);

    /// Empty when the asset is of another kind.
    AssetRef<GPUSkinningMeshRenderAsset> RenderData() const;
    /// Null until it has built itself.
    const std::shared_ptr<GPUSkinningPlayer>& AnimPlayer() const { return m_player; }
    std::vector<std::string> GetAnimNames() const;
    float GetAnimClipLength(std::string_view animName) const;

    /// Time stands still from now until it is built again.
    void SetAnimPose(std::string_view name, float animNormalizeTime);

    bool TryGetBindPointTransform(int32_t index, Ref<Transform>& point) const override;
    bool TryGetBindPointTransform(std::string_view name, Ref<Transform>& point) const override;
    void RefreshMaterialProperty() override;

    bool PauseAnimation = false;

private:
    void OnFrame() override;
    void OnDestroying() override { ReleasePlayer(); }
    void RefreshMeshAndMaterial() override;

    void ReleasePlayer();

    std::shared_ptr<GPUSkinningPlayer> m_player;
    std::string m_AnimName;
};

} // namespace orrin
