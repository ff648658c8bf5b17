#pragma once

#include <map>
#include <memory>

#include "core/app/SingletonObj.h"
#include "core/loop/GCObjectManager.h"

namespace orrin {

class ModelRenderDataAsset;

/// Keeps one `ModelRenderDataAsset` for each model record, so that its models share one load. Main thread only.
class ModelRenderDataManager final : public SingletonObj<ModelRenderDataManager>, public IGCObject {
public:
    ModelRenderDataManager() { GCObjectManager::AddGCObject(this); }

    std::shared_ptr<ModelRenderDataAsset> GetModelAsset(uint32_t scpId);

    /// Unloads what no model uses.
    bool GC() override;

private:
    void OnCreate() override {}
    void OnRelease() override;

    std::map<uint32_t, std::shared_ptr<ModelRenderDataAsset>> m_TotalAssets;
};

} // namespace orrin
