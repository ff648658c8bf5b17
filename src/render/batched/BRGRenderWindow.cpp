/*
 * Counts a window's objects by mesh and material, and turns the counts into draw records. Adding
 * and removing only change the counts; RefreshBuffer later takes or returns the GPU window to
 * match them. It has to run before CollectBRGRenderCommands, which copies the batch id out of the
 * buffer handle.
 */
#include "render/batched/BRGRenderWindow.h"

namespace orrin::BRGRender {

void BRGRenderWindow::OnObjectAdd(BRGRenderAssetId assetId, const BRGRenderAssetInfo& assetInfo) {
    const auto record = std::ranges::find(m_AssetCountInfo, assetId, &BRGRenderCommandInfo::AssetId);
    if (record != m_AssetCountInfo.end()) {
        ++record->ObjectCount;
        return;
    }
    m_AssetCountInfo.push_back({.AssetId = assetId,
                                .MeshId = assetInfo.BatchMeshID,
                                .MaterialId = assetInfo.BatchMaterialID,
                                .GroupId = m_GroupId,
                                .WindowIndexInGroup = m_IndexInGroup,
                                .ObjectCount = 1});
}

void BRGRenderWindow::OnObjectRemove(BRGRenderAssetId assetId) {
    const auto record = std::ranges::find(m_AssetCountInfo, assetId, &BRGRenderCommandInfo::AssetId);
    // A record at 0 is dropped, so that no empty draw is collected and RefreshBuffer can tell an
    // unused window by the empty list.
    if (record != m_AssetCountInfo.end() && --record->ObjectCount == 0) {
        m_AssetCountInfo.erase(record);
    }
}

BRGRenderWindowInfo BRGRenderWindow::RefreshBuffer(BRGRenderBufferPool& pool, std::span<const BatchMetadata> metadata) {
    BRGRenderWindowInfo info;
    if (m_AssetCountInfo.empty()) {
        m_BufferHandle.Release();
    } else if (!m_BufferHandle.IsVaild()) {
        m_BufferHandle = pool.CreateWindowBuffer(metadata);
        // Until its first upload, what the GPU has need not be what the CPU copy says.
        info.BufferChanged = true;
    }
    AssetRef<GraphicsBuffer> buffer;
    m_BufferHandle.GetBufferInfo(buffer, info.pSystemBuffer);
    return info;
}

void BRGRenderWindow::CollectBRGRenderCommands(std::vector<BRGRenderCommandInfo>& commandList,
                                               int32_t& visibleInstancesOffset) const {
    // Taken by value, so the batch and offset of this frame stay out of the stored list. With an
    // offset of 10 and records of 3 and 5 objects, the draws start at 10 and 13 and leave the
    // offset at 18. Disabled objects are counted too, so a range has room for all of them.
    for (BRGRenderCommandInfo record : m_AssetCountInfo) {
        record.BatchId = m_BufferHandle.BatchId;
        record.VisibleInstancesOffset = visibleInstancesOffset;
        visibleInstancesOffset += record.ObjectCount;
        commandList.push_back(record);
    }
}

void BRGRenderWindow::UploadGraphicsBuffer(const BRGRenderWindowInfo& windowInfo) const {
    if (windowInfo.BufferChanged) {
        m_BufferHandle.UploadBufferData();
    }
}

void BRGRenderWindow::Release() {
    m_BufferHandle.Release();
    m_AssetCountInfo.clear();
}

} // namespace orrin::BRGRender
