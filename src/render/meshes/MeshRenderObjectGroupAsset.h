#pragma once

#include "render/meshes/MeshRenderObjectAsset.h"

namespace orrin::engine {
class AnimatorController;
}

namespace orrin {

/// Objects of other assets under one root, which an animator may move by their names.
class MeshRenderObjectGroupAsset : public MeshRenderAsset {
public:
    struct MeshObjectInfo {
        static void Describe(TypeBuilder<MeshObjectInfo>& type);

        /// Given to the child's root.
        std::string name;
        /// The object within `asset`.
        std::string fbxName;
        float3 localPosition{};
        quaternion localRotation;
        float3 localScale{1};
        AssetRef<MeshRenderObjectAsset> asset;
    };

    static void Describe(TypeBuilder<MeshRenderObjectGroupAsset>& type);

    /// Any name and any index mean the whole group.
    bool GetRenderObjectIndex(std::string_view objName, int32_t& index) const override;
    using MeshRenderAsset::CreateRenderObject;
    std::shared_ptr<IRenderObject> CreateRenderObject(Ref<Transform> parent, int32_t objIndex,
                                                      bool shadowEnable) override;

    std::vector<MeshObjectInfo> objects;
    AssetRef<engine::AnimatorController> AnimatorController;
};

} // namespace orrin
