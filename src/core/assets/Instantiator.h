#pragma once

#include <unordered_map>

#include "core/assets/InstanceAsset.h"

namespace orrin {

/// Makes and pools the instances of one group's templates, which it borrows from the group's provider.
class Instantiator : NonCopyable {
public:
    using Templates = std::unordered_map<std::string, std::shared_ptr<InstanceAsset>>;

    Instantiator(AssetGroup& owner, std::string poolName);

    /// See `AssetManager::Instantiate`.
    InstanceHandlerPtr GetInstance(const std::string& key, InstantiationMode mode, Ref<Transform> parent,
                                   InstanceCallback callback);

    /// One pass: serves the queue, looks at the waiting requests and releases the templates that the rule says.
    void Update();
    /// Releases every template without instances and requests; `clearPool` destroys the pooled instances first.
    void UnloadUnusedAsset(bool clearPool);
    /// Waiting requests get no answer, and instances in use stay where they are.
    void Release();

    AssetGroup& mOwner() const { return m_owner; }
    /// The inactive object that pooled instances hang under.
    Ref<Transform> mPoolRoot() const { return m_poolObj ? m_poolObj->transform() : nullptr; }
    /// The templates that were loading at the last pass, and those asked for since.
    int32_t loadingCount() const { return m_LoadingCount; }
    const Templates& GetAssetDic() const { return m_instanceAssetDic; }

private:
    friend class InstanceAsset;

    void ServeQueue();
    void ReleaseTemplate(InstanceAsset& asset);

    AssetGroup& m_owner;
    Ref<SceneObject> m_poolObj;
    /// In creation order. A released template stays until the end of a pass, so that no callback shifts a walk.
    std::vector<std::shared_ptr<InstanceAsset>> m_UpdateList;
    Templates m_instanceAssetDic;
    /// The `Queue` requests whose template is there.
    Fifo<InstanceObjectRequest> m_requestQueue;
    int32_t m_LoadingCount = 0;
};

} // namespace orrin
