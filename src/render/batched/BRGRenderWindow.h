#pragma once

#include "render/batched/BRGRenderBufferPool.h"
#include "render/batched/BRGRenderWindowGroupInfo.h"

namespace orrin::BRGRender {

/// A mesh and material pair that some objects of a group use.
struct BRGRenderAssetInfo {
    int32_t refCount = 0;
    BatchMeshId BatchMeshID = BatchMeshId::None;
    BatchMaterialId BatchMaterialID = BatchMaterialId::None;
    /// The block of custom values that an object starts with: the material's, as they were at registration.
    std::vector<std::byte> CustomPropertices;
};

/// A run of a group's slots that is drawn as one batch. It has a GPU window only while it has objects.
class BRGRenderWindow {
public:
    BRGRenderWindow(int32_t groupId, int32_t indexInGroup) : m_GroupId(groupId), m_IndexInGroup(indexInGroup) {}

    void OnObjectAdd(BRGRenderAssetId assetId, const BRGRenderAssetInfo& assetInfo);
    void OnObjectRemove(BRGRenderAssetId assetId);

    /// Takes a GPU window, or gives it back, as the objects call for. No job may be running.
    BRGRenderWindowInfo RefreshBuffer(BRGRenderBufferPool& pool, std::span<const BatchMetadata> metadata);
    /// Appends a record for each asset, in the order in which they came, and moves the offset past their objects.
    void CollectBRGRenderCommands(std::vector<BRGRenderCommandInfo>& commandList,
                                  int32_t& visibleInstancesOffset) const;
    void UploadGraphicsBuffer(const BRGRenderWindowInfo& windowInfo) const;

    void Release();

private:
    int32_t m_GroupId;
    int32_t m_IndexInGroup;
    BRGWindowBufferHandle m_BufferHandle;
    /// Without the batch and the offset, which are those of a frame.
    std::vector<BRGRenderCommandInfo> m_AssetCountInfo;
};

} // namespace orrin::BRGRender
