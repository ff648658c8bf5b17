/*
 * Gives each object of a group a slot, cuts the slots into windows, and keeps every slot's custom
 * values on the CPU. Adding an object or setting a value only edits that copy and marks the slot.
 * A frame then calls CollectCommandInfo, which sizes the snapshot and refreshes the windows,
 * before CollectObject, which moves one object's marks and data into it; UploadGraphicsBuffer
 * comes last. The marks and the values are indexed by slot and grow with the window list, in
 * WindowOf.
 */
#include "render/batched/BRGRenderWindowGroup.h"

#include <cstring>

#include "engine/gfx/resources/Material.h"
#include "engine/scene/Transform.h"
#include "render/materials/MaterialPropSet.h"

namespace orrin::BRGRender {
namespace {

/// Whether it is of a type that materials and overrides can give.
bool IsFloatOrVector(const BRGRenderProperty& property) {
    return property.ValueType == BRGRenderPropertyType::Float || property.ValueType == BRGRenderPropertyType::Float4;
}

/// A float is the first component.
std::optional<float4> FindOverride(const MaterialPropSet* propSet, const BRGRenderProperty& property) {
    float4 value{};
    const bool isFound =
        propSet && (property.ValueType == BRGRenderPropertyType::Float ? propSet->GetFloat(property.NameID, value.x)
                                                                       : propSet->GetVector(property.NameID, value));
    return isFound ? std::optional(value) : std::nullopt;
}

void Store(std::byte* block, const BRGRenderProperty& property, const void* value) {
    // Copies the property's size and no more, so of a float4 passed for a Float only the 4 bytes
    // of x are taken.
    std::memcpy(block + property.bufferOffset, value, property.PropertySize());
}

} // namespace

// The slot set is sized from the member, as the parameter has been moved from by then. The count
// must be at least 1, because WindowOf divides by it.
BRGRenderWindowGroup::BRGRenderWindowGroup(int32_t id, BRGRenderBufferPool& pool, BRGRenderWindowDescriptor descriptor)
    : Desciptor(std::move(descriptor)),
      m_Id(id),
      m_BufferPool(&pool),
      m_TotalObjects(Desciptor.InstanceCountPerWindow) {}

// Fills in the group, asset, slot and offset of the record; bounds, layer and the enabled flag are
// left to the caller.
void BRGRenderWindowGroup::AddObject(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material,
                                     NonSequenceSetId objId, BRGRenderObjectInfo& objectInfo) {
    BRGRenderBufferPool& pool = *m_BufferPool;
    objectInfo.GroupId = m_Id;
    objectInfo.AssetId = {mesh.instanceId(), material.instanceId()};
    const BRGRenderAssetInfo& asset = RegistAsset(pool, objectInfo.AssetId, mesh, material);
    objectInfo.IdInGroup = m_TotalObjects.Add(objId);
    const int32_t slot = objectInfo.IdInGroup.Index;
    // WindowOf may grow the arrays that are indexed by slot, so it has to come before the writes
    // below.
    WindowOf(slot).OnObjectAdd(objectInfo.AssetId, asset);
    objectInfo.CustomProperticesOffset = slot * Desciptor.CustomProperticesSizePerObj;
    // Overwrites the whole block, so nothing that an earlier object set in a reused slot shows on
    // the new one.
    std::ranges::copy(asset.CustomPropertices, m_CustomProperticesBuffer.begin() + objectInfo.CustomProperticesOffset);
    m_SlotChanges[slot] = SlotChange::NewObject;
    m_ChangedValues[slot] = k_AllBRGRenderValues;
}

void BRGRenderWindowGroup::RemoveObject(const BRGRenderObjectInfo& objectInfo) {
    // The counts drop only if the id was still in the set. Removing the same object twice
    // therefore cannot take the asset away from others that use it.
    if (m_TotalObjects.Remove(objectInfo.IdInGroup)) {
        UnregistAsset(objectInfo.AssetId);
        WindowOf(objectInfo.IdInGroup.Index).OnObjectRemove(objectInfo.AssetId);
    }
}

const BRGRenderAssetInfo& BRGRenderWindowGroup::RegistAsset(BRGRenderBufferPool& pool, BRGRenderAssetId assetId,
                                                            const AssetRef<Mesh>& mesh,
                                                            const AssetRef<Material>& material) {
    // A new pair gets an entry with a count of 0, and so is registered just below; later objects
    // of the pair only raise the count.
    BRGRenderAssetInfo& asset = m_RegistedAssets[assetId];
    if (asset.refCount++ == 0) {
        asset.BatchMeshID = pool.RegisterMesh(mesh);
        asset.BatchMaterialID = pool.RegisterMaterial(material);
        asset.CustomPropertices = ReadDefaults(*material);
    }
    return asset;
}

void BRGRenderWindowGroup::UnregistAsset(BRGRenderAssetId assetId) {
    if (const auto found = m_RegistedAssets.find(assetId);
        found != m_RegistedAssets.end() && --found->second.refCount == 0) {
        // The id was passed by value, so it can still be used after its entry is erased.
        m_RegistedAssets.erase(found);
        // A pool that is gone has ended every registration.
        if (BRGRenderBufferPool* const pool = m_BufferPool.get()) {
            pool->UnregisterMesh(assetId.MeshInstanceId);
            pool->UnregisterMaterial(assetId.MaterialInstanceId);
        }
    }
}

std::vector<std::byte> BRGRenderWindowGroup::ReadDefaults(const Material& material) const {
    // Starts as zero bytes, which is what a matrix property keeps until it is set, and also a
    // value that the material does not have.
    std::vector<std::byte> block(Desciptor.CustomProperticesSizePerObj);
    for (const BRGRenderProperty& property : Desciptor.CustomProperticesDesc) {
        // As the shader gets it on the plain path, where a colour is linear.
        const std::span<const float4> value = material.GetVectorArray(property.NameID);
        if (IsFloatOrVector(property) && !value.empty()) {
            Store(block.data(), property, value.data());
        }
    }
    return block;
}

BRGRenderWindow& BRGRenderWindowGroup::WindowOf(int32_t slot) {
    // With 93 instances to a window, slot 200 is in window 2, at place 14.
    const int32_t index = slot / Desciptor.InstanceCountPerWindow;
    // Adds one window at most, which relies on slots being given out without gaps: with one window
    // of 93, the first slot beyond it must be in window 1.
    if (index == std::ssize(m_WindowList)) {
        m_WindowList.emplace_back(m_Id, index);
        m_SlotChanges.resize(m_WindowList.size() * Desciptor.InstanceCountPerWindow);
        m_ChangedValues.resize(m_SlotChanges.size());
        m_CustomProperticesBuffer.resize(m_SlotChanges.size() * Desciptor.CustomProperticesSizePerObj);
    }
    return m_WindowList[index];
}

bool BRGRenderWindowGroup::GetCustomPropertyOffset(const BRGRenderObjectInfo& objInfo, int32_t& offset) const {
    // Without custom properties a block has 0 bytes and the buffer stays empty however many
    // windows there are, so there is nothing to point into.
    const bool hasBlock = !m_CustomProperticesBuffer.empty() && m_TotalObjects.Contains(objInfo.IdInGroup);
    offset = hasBlock ? objInfo.CustomProperticesOffset : 0;
    return hasBlock;
}

std::byte* BRGRenderWindowGroup::EditBlock(const BRGRenderObjectInfo& objInfo, BRGRenderValueMask values) {
    int32_t offset = 0;
    if (!GetCustomPropertyOffset(objInfo, offset)) {
        return nullptr;
    }
    const int32_t slot = objInfo.IdInGroup.Index;
    // The larger mark wins, which relies on NewObject ranking above Values. A value set right
    // after AddObject would otherwise hide that the slot needs a new pose.
    m_SlotChanges[slot] = std::max(m_SlotChanges[slot], SlotChange::Values);
    // Bits add up until CollectObject takes them, so several edits in one frame are all kept.
    m_ChangedValues[slot] |= values;
    return &m_CustomProperticesBuffer[offset];
}

bool BRGRenderWindowGroup::GetObjectPropertyBuffer(const BRGRenderObjectInfo& objInfo, PropertyId nameId,
                                                   BRGRenderPropertyType type, std::byte*& pBuffer, int32_t& index) {
    const std::vector<BRGRenderProperty>& properties = Desciptor.CustomProperticesDesc;
    // Both name and type must match: SetFloat on a property listed as Float4 finds nothing and
    // changes nothing.
    const auto found = std::ranges::find_if(properties, [&](const BRGRenderProperty& property) {
        return property.NameID == nameId && property.ValueType == type;
    });
    // The property is looked up first, so an unknown one leaves no mark on the slot. A found one
    // is marked here, before the caller has written the value. With four Float4 properties ahead
    // of it, a Float has index 4 and offset 64.
    std::byte* const block =
        found == properties.end() ? nullptr : EditBlock(objInfo, BRGRenderValueBit(found - properties.begin()));
    pBuffer = block ? block + found->bufferOffset : nullptr;
    index = block ? static_cast<int32_t>(found - properties.begin()) : 0;
    return block != nullptr;
}

void BRGRenderWindowGroup::SetValue(const BRGRenderObjectInfo& objInfo, PropertyId nameId, BRGRenderPropertyType type,
                                    const void* value) {
    std::byte* place = nullptr;
    if (int32_t index = 0; GetObjectPropertyBuffer(objInfo, nameId, type, place, index)) {
        std::memcpy(place, value, BRGRenderProperty::GetBufferLen(type));
    }
}

void BRGRenderWindowGroup::SetFloat(const BRGRenderObjectInfo& objInfo, PropertyId nameId, float value) {
    SetValue(objInfo, nameId, BRGRenderPropertyType::Float, &value);
}

void BRGRenderWindowGroup::SetVector(const BRGRenderObjectInfo& objInfo, PropertyId nameId, float4 value) {
    SetValue(objInfo, nameId, BRGRenderPropertyType::Float4, &value);
}

void BRGRenderWindowGroup::SetPackedMatrix(const BRGRenderObjectInfo& objInfo, PropertyId nameId,
                                           const float4x4& value) {
    // SetValue copies 48 bytes for this type, whereas a float4x4 has 64, so the matrix is packed
    // first.
    const BRGRenderPackedMatrix packed(value);
    SetValue(objInfo, nameId, BRGRenderPropertyType::PackedMatrix, &packed);
}

void BRGRenderWindowGroup::SetFloat4x4(const BRGRenderObjectInfo& objInfo, PropertyId nameId, const float4x4& value) {
    SetValue(objInfo, nameId, BRGRenderPropertyType::Float4x4, &value);
}

void BRGRenderWindowGroup::SetMaterialProperty(const BRGRenderObjectInfo& objInfo, const MaterialPropSet* propSet) {
    const auto asset = m_RegistedAssets.find(objInfo.AssetId);
    // The asset is checked before EditBlock, so that a slot is not marked when there are no
    // defaults to fall back on.
    std::byte* const block = asset == m_RegistedAssets.end() ? nullptr : EditBlock(objInfo, k_AllBRGRenderValues);
    for (const BRGRenderProperty& property : Desciptor.CustomProperticesDesc) {
        // Matrices cannot come from a property set, so those set through the handle stay as they
        // are.
        if (!block || !IsFloatOrVector(property)) {
            continue;
        }
        // What the set lacks goes back to the material's value, even if SetFloat or SetVector had
        // changed it before.
        if (const std::optional<float4> value = FindOverride(propSet, property)) {
            Store(block, property, &*value);
        } else {
            Store(block, property, &asset->second.CustomPropertices[property.bufferOffset]);
        }
    }
}

bool BRGRenderWindowGroup::CollectCommandInfo(BRGRenderWindowGroupInfo& groupInfo,
                                              std::vector<BRGRenderCommandInfo>& commandList,
                                              int32_t& visibleInstancesOffset) {
    // Cleared before the early return, so that UploadGraphicsBuffer has no windows left over from
    // an earlier frame when the group is empty.
    groupInfo.WindowArray.clear();
    if (m_TotalObjects.Count() == 0) {
        return false;
    }
    BRGRenderBufferPool& pool = *m_BufferPool;
    groupInfo.descriptor = &Desciptor;
    // Resized but not cleared: CollectObject compares against the poses of the last snapshot, and
    // copies values only where they changed.
    groupInfo.poses.resize(m_SlotChanges.size());
    groupInfo.states.resize(m_SlotChanges.size());
    groupInfo.ObjectCustomPropertices.resize(m_CustomProperticesBuffer.size());
    for (BRGRenderWindowGroupInfo::SlotState& state : groupInfo.states) {
        // A slot that CollectObject does not visit afterwards, such as that of a removed object,
        // keeps a mask with no layer in it.
        state.layerMask = 0;
    }
    for (BRGRenderWindow& window : m_WindowList) {
        // Must come before the commands are collected, as it may create the batch that they name.
        // Pushing one entry for each window also keeps both lists on the same index.
        groupInfo.WindowArray.push_back(window.RefreshBuffer(pool, Desciptor.GraphicsMetaDatas));
        window.CollectBRGRenderCommands(commandList, visibleInstancesOffset);
    }
    return true;
}

void BRGRenderWindowGroup::CollectObject(BRGRenderWindowGroupInfo& groupInfo, const BRGRenderObjectInfo& objInfo,
                                         const Transform& transform) {
    const int32_t slot = objInfo.IdInGroup.Index;
    // Reading a mark also clears it, so a change goes into one snapshot only. The marks of an
    // object that is not collected wait until it is.
    const SlotChange change = std::exchange(m_SlotChanges[slot], SlotChange::None);
    const BRGRenderValueMask values = std::exchange(m_ChangedValues[slot], 0);
    BRGRenderWindowGroupInfo::SlotState& state = groupInfo.states[slot];
    BRGRenderWindowGroupInfo::SlotPose& pose = groupInfo.poses[slot];
    state.AssetId = objInfo.AssetId;
    state.layerMask = Layers::MaskOf(objInfo.renderLayer);
    // A new object counts as moved whatever its version, because the pose in the snapshot may
    // belong to the slot's last owner and have the same number.
    state.hasNewPose = change == SlotChange::NewObject || pose.worldVersion != transform.worldVersion();
    // A new object has every bit set even when the group has no custom values; 0 here keeps the
    // copy below from indexing an empty buffer.
    state.newValues = m_CustomProperticesBuffer.empty() ? 0 : values;
    if (state.hasNewPose) {
        pose = {BRGRenderPackedMatrix(transform.localToWorldMatrix()), transform.rotation(), objInfo.localBounds,
                transform.worldVersion()};
    }
    if (state.newValues != 0) {
        // Copies the whole block, whichever bits are set. With 80 bytes to an object, slot 3 fills
        // bytes 240 to 319.
        std::copy_n(&m_CustomProperticesBuffer[objInfo.CustomProperticesOffset], Desciptor.CustomProperticesSizePerObj,
                    &groupInfo.ObjectCustomPropertices[objInfo.CustomProperticesOffset]);
    }
}

void BRGRenderWindowGroup::UploadGraphicsBuffer(const BRGRenderWindowGroupInfo& groupInfo) const {
    // Runs over the snapshot's windows, so one that was added since is left for the next snapshot.
    for (size_t i = 0; i < groupInfo.WindowArray.size(); ++i) {
        m_WindowList[i].UploadGraphicsBuffer(groupInfo.WindowArray[i]);
    }
}

void BRGRenderWindowGroup::Release() {
    std::ranges::for_each(m_WindowList, &BRGRenderWindow::Release);
    m_WindowList.clear();
    // Slots and windows have to start over together, since WindowOf can only extend the list by
    // the next window.
    m_TotalObjects.Clear();
    m_CustomProperticesBuffer.clear();
    m_SlotChanges.clear();
    m_ChangedValues.clear();
    m_RegistedAssets.clear();
}

} // namespace orrin::BRGRender
