/*
 * Declares the pooled render object that puts a group of child objects under one root, with an
 * animation player when the group is animated.
 */
#pragma once

#include "render/meshes/MeshRenderParentObject.h"

namespace orrin {

class AnimatorPlayer;
class MeshRenderObjectGroupAsset;

/// Draws a `MeshRenderObjectGroupAsset`.
class MeshRenderGroupObject final : public MeshRenderParentObject<MeshRenderGroupObject> {
public:
    static std::shared_ptr<MeshRenderGroupObject> CreateObject(Ref<Transform> parent,
                                                               AssetRef<MeshRenderObjectGroupAsset> asset,
                                                               bool shadowEnable);

    /// Null unless the asset has an animator controller.
    std::shared_ptr<IAnimPlayer> animPlayer() const override;

private:
    void Init(Ref<Transform> parent);
    void InitChildren();
    void OnRelease() override;

    AssetRef<MeshRenderObjectGroupAsset> m_RenderDataGroup;
    // Set in Init and dropped in OnRelease. The type is incomplete here, so animPlayer(), which
    // converts it to IAnimPlayer, has its body in the .cpp file.
    std::shared_ptr<AnimatorPlayer> m_AnimPlayer;
};

} // namespace orrin
