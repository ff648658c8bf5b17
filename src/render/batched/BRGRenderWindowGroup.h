#pragma once

#include "core/containers/NativeNonSequenceSet.h"
#include "render/batched/BRGRenderWindow.h"

namespace orrin {
class MaterialPropSet;
}

namespace orrin::engine {
class Transform;
}

namespace orrin::BRGRender {

/// The batched objects of one shader. Each takes the lowest free slot, which keeps the windows dense. Whatever is asked
/// for an object that is not in the group, or for a property that it lacks with that type, does nothing.
/// Main thread only.
class BRGRenderWindowGroup : NonCopyable {
public:
    /// The descriptor must have room for an instance. Once the pool is gone, adding an object or collecting the windows
    /// throws `NullReferenceError`, and removing one forgets it alone.
    BRGRenderWindowGroup(int32_t id, BRGRenderBufferPool& pool, BRGRenderWindowDescriptor descriptor);
    ~BRGRenderWindowGroup() { Release(); }

    /// Fills in the group, asset, slot and offset of `objectInfo`.
    void AddObject(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material, NonSequenceSetId objId,
                   BRGRenderObjectInfo& objectInfo);
    void RemoveObject(const BRGRenderObjectInfo& objectInfo);

    /// The place of the object's value, to be written before the next late update, and the property's index.
    bool GetObjectPropertyBuffer(const BRGRenderObjectInfo& objInfo, PropertyId nameId, BRGRenderPropertyType type,
                                 std::byte*& pBuffer, int32_t& index);
    /// False, with 0, for an object without custom values.
    bool GetCustomPropertyOffset(const BRGRenderObjectInfo& objInfo, int32_t& offset) const;

    void SetFloat(const BRGRenderObjectInfo& objInfo, PropertyId nameId, float value);
    void SetVector(const BRGRenderObjectInfo& objInfo, PropertyId nameId, float4 value);
    void SetPackedMatrix(const BRGRenderObjectInfo& objInfo, PropertyId nameId, const float4x4& value);
    void SetFloat4x4(const BRGRenderObjectInfo& objInfo, PropertyId nameId, const float4x4& value);
    /// Every float and vector becomes the set's override, or else the material's value. Matrices stay.
    void SetMaterialProperty(const BRGRenderObjectInfo& objInfo, const MaterialPropSet* propSet);

    /// Objects are culled by their own layers; to the passes they all lie in layer 0.
    static BatchFilterSettings GetFilterSetting() { return {.layer = 0}; }

    /// Begins a frame's snapshot, in which no slot is drawn until `CollectObject` names it. False, with nothing done,
    /// for a group without objects.
    bool CollectCommandInfo(BRGRenderWindowGroupInfo& groupInfo, std::vector<BRGRenderCommandInfo>& commandList,
                            int32_t& visibleInstancesOffset);
    void CollectObject(BRGRenderWindowGroupInfo& groupInfo, const BRGRenderObjectInfo& objInfo,
                       const Transform& transform);
    /// Uploads the windows that the update job has changed.
    void UploadGraphicsBuffer(const BRGRenderWindowGroupInfo& groupInfo) const;

    /// Forgets every object. The registrations of meshes and materials stay with the pool.
    void Release();

    const BRGRenderWindowDescriptor Desciptor;

private:
    /// What has happened to a slot since it was last collected.
    enum class SlotChange : uint8_t { None, Values, NewObject };

    const BRGRenderAssetInfo& RegistAsset(BRGRenderBufferPool& pool, BRGRenderAssetId assetId,
                                          const AssetRef<Mesh>& mesh, const AssetRef<Material>& material);
    void UnregistAsset(BRGRenderAssetId assetId);
    std::vector<std::byte> ReadDefaults(const Material& material) const;
    /// Adds it when the slot is the first beyond the last one.
    BRGRenderWindow& WindowOf(int32_t slot);
    /// The object's custom values, for writing those of `values`; null when it has none.
    std::byte* EditBlock(const BRGRenderObjectInfo& objInfo, BRGRenderValueMask values);
    void SetValue(const BRGRenderObjectInfo& objInfo, PropertyId nameId, BRGRenderPropertyType type, const void* value);

    int32_t m_Id;
    WeakPointer<BRGRenderBufferPool> m_BufferPool;
    /// The manager's ids, by slot.
    NativeNonSequenceSet<NonSequenceSetId> m_TotalObjects;
    std::vector<std::byte> m_CustomProperticesBuffer;
    std::vector<SlotChange> m_SlotChanges;
    /// By slot, the custom values written since it was last collected.
    std::vector<BRGRenderValueMask> m_ChangedValues;
    std::map<BRGRenderAssetId, BRGRenderAssetInfo> m_RegistedAssets;
    std::vector<BRGRenderWindow> m_WindowList;
};

} // namespace orrin::BRGRender
