#pragma once

#include <algorithm>

#include "core/geometry/BoundsSphere.h"
#include "engine/scene/Layers.h"
#include "render/batched/BRGRenderObjectInfo.h"
#include "render/batched/BRGRenderWindowDescriptor.h"

namespace orrin::BRGRender {

/// A set of an object's custom values, one bit for each in the order of its window's descriptor; the last bit also
/// stands for any beyond it.
using BRGRenderValueMask = uint64_t;
constexpr BRGRenderValueMask k_AllBRGRenderValues = ~BRGRenderValueMask{0};

constexpr BRGRenderValueMask BRGRenderValueBit(size_t index) {
    constexpr size_t k_LastBit = 63;
    return BRGRenderValueMask{1} << std::min(index, k_LastBit);
}

/// The objects of one asset in one window: at most one draw for each view and pass.
struct BRGRenderCommandInfo {
    engine::BatchId BatchId = engine::BatchId::None;
    BRGRenderAssetId AssetId;
    BatchMeshId MeshId = BatchMeshId::None;
    BatchMaterialId MaterialId = BatchMaterialId::None;
    int32_t GroupId = 0;
    int32_t WindowIndexInGroup = 0;
    int32_t ObjectCount = 0;
    /// Where its room in a view's visible instances begins.
    int32_t VisibleInstancesOffset = 0;
};

struct BRGRenderWindowInfo {
    bool IsVaild() const { return pSystemBuffer != nullptr; }

    /// The window's CPU copy; null while it has no objects.
    std::byte* pSystemBuffer = nullptr;
    bool BufferChanged = false;
};

/// A group as it was in the last late update, which is all that the jobs see of it. It is kept from frame to frame,
/// and only what has changed is copied in, so an object at rest costs next to nothing.
struct BRGRenderWindowGroupInfo {
    struct SlotPose {
        BRGRenderPackedMatrix localToWorld;
        quaternion rotation;
        Bounds localBounds;
        uint32_t worldVersion = 0;
    };

    struct SlotState {
        BoundsSphere cullSphere;
        BRGRenderAssetId AssetId;
        /// The bit of its layer; none for a slot that is not drawn.
        LayerMask layerMask = 0;
        bool hasNewPose = false;
        /// Which of its custom values the update job is to write.
        BRGRenderValueMask newValues = 0;
    };

    /// The update job: brings one window's CPU copy and cull spheres up to date. No two windows share anything.
    void UpdateWindow(int32_t windowIndex);

    /// The commands job: lists the record's objects that a view sees in its stretch of `visibleInstances`.
    BatchDrawCommand CreateCommand(const BRGRenderCommandInfo& record, std::span<const Plane> planes,
                                   LayerMask cullingLayerMask, std::span<int32_t> visibleInstances) const;

    /// The group's, which never changes.
    const BRGRenderWindowDescriptor* descriptor = nullptr;
    std::vector<BRGRenderWindowInfo> WindowArray;
    /// These three go by slot, and cover every window.
    std::vector<SlotPose> poses;
    std::vector<SlotState> states;
    std::vector<std::byte> ObjectCustomPropertices;

private:
    bool WritePose(std::byte* window, size_t index, size_t slot);
    bool WriteValues(std::byte* window, size_t index, size_t slot, BRGRenderValueMask values) const;
};

} // namespace orrin::BRGRender
