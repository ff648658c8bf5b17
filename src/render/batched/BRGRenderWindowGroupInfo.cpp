/*
 * Brings a group's snapshot into its windows' CPU copies, then turns it into draw commands.
 * `UpdateWindow` consumes the per-slot flags, writes poses and custom values into the window's
 * arrays and leaves a cull sphere in each slot's state. `CreateCommand` reads those spheres, so a
 * window has to be updated before commands are made from it. Both find a slot as window times
 * instances per window plus index.
 */
#include "render/batched/BRGRenderWindowGroupInfo.h"

#include <array>
#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/AffineInverse.h"

namespace orrin::BRGRender {
namespace {

/// Into an array of a window, which is only aligned to a word. Answers whether the value was another. With the size
/// known, the comparison and the copy are a few instructions instead of two calls.
template <class T>
bool WriteElement(std::byte* array, size_t index, const void* value) {
    std::byte* const place = array + index * sizeof(T);
    // Words rather than floats are compared, so a NaN with the same bits counts as unchanged,
    // while 0 and -0 count as different.
    std::array<uint32_t, sizeof(T) / sizeof(uint32_t)> before;
    decltype(before) after;
    std::memcpy(&before, place, sizeof(T));
    std::memcpy(&after, value, sizeof(T));
    uint32_t difference = 0;
    for (size_t word = 0; word < before.size(); ++word) {
        difference |= before[word] ^ after[word];
    }
    if (difference != 0) {
        std::memcpy(place, value, sizeof(T));
    }
    return difference != 0;
}

// The type sets the stride: index 3 begins at byte 12 in an array of `Float`, and at byte 48 in
// one of `Float4`.
bool WriteValue(std::byte* array, size_t index, const void* value, BRGRenderPropertyType type) {
    switch (type) {
        case BRGRenderPropertyType::Float:
            return WriteElement<float>(array, index, value);
        case BRGRenderPropertyType::Float4:
            return WriteElement<float4>(array, index, value);
        case BRGRenderPropertyType::PackedMatrix:
            return WriteElement<BRGRenderPackedMatrix>(array, index, value);
        case BRGRenderPropertyType::Float4x4:
            return WriteElement<float4x4>(array, index, value);
    }
    return false;
}

bool WriteMatrix(std::byte* array, size_t index, const BRGRenderPackedMatrix& matrix) {
    return WriteElement<BRGRenderPackedMatrix>(array, index, &matrix);
}

/// Along the object's own axes, and by signed value: a mirrored axis does not count.
float LargestScale(const BRGRenderPackedMatrix& matrix, quaternion rotation) {
    // The constructor takes w first. Each dot product then measures a matrix column along its unit
    // axis, so a column (0, 3, 0) on an unrotated y axis gives 3.
    const glm::mat3 axes = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    return std::max({glm::dot(axes[0], matrix.c0), glm::dot(axes[1], matrix.c1), glm::dot(axes[2], matrix.c2)});
}

// Being wholly behind one plane is enough. With no planes nothing is outside.
bool IsOutside(const BoundsSphere& sphere, std::span<const Plane> planes) {
    return std::ranges::any_of(planes,
                               [&](const Plane& plane) { return plane.IsSphereOutside(sphere.center, sphere.radius); });
}

} // namespace

void BRGRenderWindowGroupInfo::UpdateWindow(int32_t windowIndex) {
    BRGRenderWindowInfo& window = WindowArray[windowIndex];
    const size_t count = descriptor->InstanceCountPerWindow;
    bool hasChanged = false;
    // With 100 instances per window, window 2 covers slots 200 to 299. A window without a buffer
    // is passed over with its flags untouched, so its changes are still pending when it gets one.
    for (size_t index = 0, slot = windowIndex * count; window.IsVaild() && index < count; ++index, ++slot) {
        // Reading a flag also clears it, so a change is written once.
        if (std::exchange(states[slot].hasNewPose, false)) {
            hasChanged |= WritePose(window.pSystemBuffer, index, slot);
        }
        if (const BRGRenderValueMask values = std::exchange(states[slot].newValues, 0)) {
            hasChanged |= WriteValues(window.pSystemBuffer, index, slot, values);
        }
    }
    // Or-ed in, so that a change already noted on the window is not lost when this run finds none.
    window.BufferChanged |= hasChanged;
}

bool BRGRenderWindowGroupInfo::WritePose(std::byte* window, size_t index, size_t slot) {
    const SlotPose& pose = poses[slot];
    const BRGRenderPackedMatrix& matrix = pose.localToWorld;
    const float3 center = pose.localBounds.center;
    // The centre is moved as a point, and the radius is the scaled length of the extents: (1, 2,
    // 2) at scale 2 gives 6. This is set even if the matrix stays the same, since the bounds alone
    // may have changed.
    states[slot].cullSphere = {matrix.c0 * center.x + matrix.c1 * center.y + matrix.c2 * center.z + matrix.c3,
                               LargestScale(matrix, pose.rotation) * Length(pose.localBounds.extents)};
    const BRGRenderPackedMatrix inverse(AffineInverse({matrix.c0, matrix.c1, matrix.c2, matrix.c3}));
    const bool hasMoved = WriteMatrix(window, index, matrix);
    // The call stands left of `||` so that it always runs. The other way round, a moved object
    // would keep its old inverse.
    return WriteMatrix(window + descriptor->WorldToObjectStart(), index, inverse) || hasMoved;
}

bool BRGRenderWindowGroupInfo::WriteValues(std::byte* window, size_t index, size_t slot,
                                           BRGRenderValueMask values) const {
    // The source holds all values of one object together, whereas the window has one array per
    // property. At 32 bytes per object, slot 5 begins at byte 160.
    const std::byte* const block = ObjectCustomPropertices.data() + slot * descriptor->CustomProperticesSizePerObj;
    const std::vector<BRGRenderProperty>& properties = descriptor->CustomProperticesDesc;
    bool hasChanged = false;
    for (size_t i = 0; i < properties.size(); ++i) {
        // Properties from the 64th on share the last bit, so one change among them offers them all
        // for writing, and the comparison in `WriteElement` sorts out which differ.
        if ((values & BRGRenderValueBit(i)) != 0) {
            const BRGRenderProperty& property = properties[i];
            hasChanged |= WriteValue(window + descriptor->StartOf(property), index, block + property.bufferOffset,
                                     property.ValueType);
        }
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
        // A window may hold objects of several assets, and each record picks out only its own.
        if (state.AssetId == record.AssetId && (state.layerMask & cullingLayerMask) != 0 &&
            !IsOutside(state.cullSphere, planes)) {
            // The index counts within the window, not the group. With an offset of 40, the third
            // visible object lands in element 42, so the record's stretch needs room for every
            // object of its asset in this window.
            visibleInstances[command.visibleOffset + command.visibleCount++] = index;
        }
    }
    return command;
}

} // namespace orrin::BRGRender
