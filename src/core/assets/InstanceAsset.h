#pragma once

#include "core/assets/AssetHandler.h"
#include "core/assets/AssetType.h"
#include "core/containers/Fifo.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {
class SceneTemplate;
}

namespace orrin {

class AssetGroup;

enum class InstanceAssetState : int32_t {
    Null,
    /// The template has been requested.
    Aquiring,
    /// The template, or its failure, has been delivered.
    Aquired,
    /// Released for good.
    NotValid,
};

struct InstanceObjectRequest {
    InstanceHandlerPtr handler;
    std::shared_ptr<InstanceAsset> instAsset;
    InstantiationMode mode = InstantiationMode::Queue;
    Ref<Transform> parent;
};

/// One template of a group, with the pool of its instances and the requests that wait for it.
class InstanceAsset : NonCopyable, public std::enable_shared_from_this<InstanceAsset> {
public:
    InstanceAsset(std::string key, std::shared_ptr<AssetGroup> group);

    const std::string& mKey() const { return m_Key; }
    InstanceAssetState state() const { return m_State; }
    /// In use and pooled. One that other code has destroyed still counts, and so keeps the template loaded.
    int32_t mInstanceCount() const { return m_InstanceCount; }
    int32_t mPoolCount() const { return m_PoolCount; }
    bool hasRequests() const { return queueReqCount > 0 || !reqQueue.empty(); }
    /// Whether the template is loading, asked for or has an instance in use.
    bool isBusy() const;

    /// Lines the request up. The first one loads the template.
    void GetAsset(InstanceObjectRequest request);
    /// Once the template is there, serves the immediate requests and passes the others on to the group's queue.
    void CheckComplete();
    void WaitForCompletion(bool completeNow);
    /// Waits for the template and serves this handler's request, wherever it stands in line.
    void ServeNow(const std::shared_ptr<AssetHandlerBase>& handler);
    /// Serves a request that has left the group's queue.
    void ServeQueued(const InstanceObjectRequest& request);

    void RecycleInstance(Ref<SceneObject> instance, bool destroy);
    void ClearPool();
    /// Lets go of the pool and the template; waiting requests get no answer.
    void Release();

    /// The rule's: the seconds of scaled time that it may still stay idle.
    float mUnloadTime = 0;

private:
    void OnTemplateLoaded(const AssetHandlerPtr<SceneTemplate>& handler);
    Ref<SceneObject> templateRoot() const;
    void GetInstance(AssetHandlerBase& handler, Ref<Transform> parent);
    Ref<SceneObject> TakePooled();
    Ref<SceneObject> PopPool();
    void CountPooled(int32_t change);

    std::string m_Key;
    /// The group holds this too, until it releases it.
    std::shared_ptr<AssetGroup> m_OwnerGroup;
    AssetHandlerPtr<SceneTemplate> m_getAssetHandler;
    InstanceAssetState m_State = InstanceAssetState::Null;
    int32_t m_InstanceCount = 0;
    int32_t m_PoolCount = 0;
    std::vector<Ref<SceneObject>> m_pool;
    Fifo<InstanceObjectRequest> reqQueue;
    /// Its requests in the group's queue.
    int32_t queueReqCount = 0;
};

} // namespace orrin
