#include "render/batched/BRGRenderWindowGroupInfo.h"

#include <cstring>

namespace orrin::BRGRender {
namespace {

/// Into an array of a window, which is only aligned to a word. Answers whether the value was another.
bool WriteElement(std::byte* array, size_t index, const void* value, size_t size) {
    std::byte* const place = array + index * size;
    const bool differs = std::memcmp(place, value, size) != 0;
    if (differs) {
        std::memcpy(place, value, size);
    }
    return differs;
}

bool WriteMatrix(std::byte* array, size_t index, const float4x4& matrix) {
    const BRGRenderPackedMatrix packed(matrix);
    return WriteElement(array, index, &packed, sizeof(packed));
}

/// Along the object's own axes, and by signed value: a mirrored axis does not count.
float LargestScale(const BRGRenderWindowGroupInfo::SlotPose& pose) {
    const auto along = [&](int axis) { return (Inverse(pose.rotation) * float3(pose.localToWorld[axis]))[axis]; };
    return std::max({along(0), along(1), along(2)});
}

bool IsOutside(const BoundsSphere& sphere, std::span<const Plane> planes) {
    return std::ranges::any_of(planes,
                               [&](const Plane& plane) { return plane.IsSphereOutside(sphere.center, sphere.radius); });
}

} // namespace

void BRGRenderWindowGroupInfo::UpdateWindow(int32_t windowIndex) {
    BRGRenderWindowInfo& window = WindowArray[windowIndex];
    const size_t count = descriptor->InstanceCountPerWindow;
    bool hasChanged = false;
    for (size_t index = 0, slot = windowIndex * count; window.IsVaild() && index < count; ++index, ++slot) {
        if (std::exchange(states[slot].hasNewPose, false)) {
            hasChanged |= WritePose(window.pSystemBuffer, index, slot);
        }
        if (std::exchange(states[slot].hasNewValues, false)) {
            hasChanged |= WriteValues(window.pSystemBuffer, index, slot);
        }
    }
    window.BufferChanged |= hasChanged;
}

bool BRGRenderWindowGroupInfo::WritePose(std::byte* window, size_t index, size_t slot) {
    const SlotPose& pose = poses[slot];
    states[slot].cullSphere = {TransformPoint(pose.localToWorld, pose.localBounds.center),
                               LargestScale(pose) * Length(pose.localBounds.extents)};
    const bool hasMoved = WriteMatrix(window, index, pose.localToWorld);
    return WriteMatrix(window + descriptor->WorldToObjectStart(), index, Inverse(pose.localToWorld)) || hasMoved;
}

bool BRGRenderWindowGroupInfo::WriteValues(std::byte* window, size_t index, size_t slot) const {
    const std::byte* const block = ObjectCustomPropertices.data() + slot * descriptor->CustomProperticesSizePerObj;
    bool hasChanged = false;
    for (const BRGRenderProperty& property : descriptor->CustomProperticesDesc) {
        hasChanged |= WriteElement(window + descriptor->StartOf(property), index, block + property.bufferOffset,
                                   property.PropertySize());
    }
    return hasChanged;
}

BatchDrawCommand BRGRenderWindowGroupInfo::CreateCommand(const BRGRenderCommandInfo& record,
                                                         std::span<const Plane> planes, LayerMask cullingLayerMask,
                                                         std::span<int32_t> visibleInstances) const {
    BatchDrawCommand command{.visibleOffset = static_cast<uint32_t>(record.VisibleInstancesOffset),
                             .batchId = record.BatchId,
                             .materialId = record.MaterialId,
                             .meshId = record.MeshId};
    const int32_t count = descriptor->InstanceCountPerWindow;
    for (int32_t index = 0; index < count; ++index) {
        const SlotState& state = states[record.WindowIndexInGroup * count + index];
        if (state.AssetId == record.AssetId && (state.layerMask & cullingLayerMask) != 0 &&
            !IsOutside(state.cullSphere, planes)) {
            visibleInstances[command.visibleOffset + command.visibleCount++] = index;
        }
    }
    return command;
}

} // namespace orrin::BRGRender
