/*
 * Looks an entry up by id, creating it on the first request, and drops loads without handles
 * during collection.
 */
#include "render/models/ModelRenderDataManager.h"

#include "render/models/ModelRenderDataAsset.h"

namespace orrin {

std::shared_ptr<ModelRenderDataAsset> ModelRenderDataManager::GetModelAsset(uint32_t scpId) {
    if (const auto found = m_TotalAssets.find(scpId); found != m_TotalAssets.end()) {
        return found->second;
    }
    return m_TotalAssets[scpId] = std::make_shared<ModelRenderDataAsset>(scpId);
}

bool ModelRenderDataManager::GC() {
    for (const auto& [id, data] : m_TotalAssets) {
        if (data->RefCount() == 0) {
            data->Unload();
        }
    }
    return true;
}

void ModelRenderDataManager::OnRelease() {
    // The map is emptied before the loop, so a request made during a release cannot alter the
    // container being walked.
    for (const auto& [id, data] : std::exchange(m_TotalAssets, {})) {
        data->Release();
    }
}

} // namespace orrin
