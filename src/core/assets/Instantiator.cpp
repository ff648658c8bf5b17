/*
 * Keeps one `InstanceAsset` for each key, hands requests to it and drives the templates of one
 * group. A pass serves the group's queue first and then visits each template, so a request that a
 * template queues during the visit waits for the next pass unless `ServeNow` takes it out. A
 * template released on a walk leaves the dictionary at once but stays in the list until a pass
 * ends, which keeps the indices of a running walk valid.
 */
#include "core/assets/Instantiator.h"

#include "core/app/Core.h"
#include "core/assets/AssetGroup.h"

namespace orrin {
namespace {

Ref<Transform> InstantiatorPoolRoot() {
    const Ref<Transform> root = Core::GetRoot("InstantiatorPool");
    root->sceneObject()->SetActive(false);
    return root;
}

bool IsReleased(const std::shared_ptr<InstanceAsset>& asset) {
    return asset->state() == InstanceAssetState::NotValid;
}

} // namespace

Instantiator::Instantiator(AssetGroup& owner, std::string poolName)
    : m_owner(owner), m_poolObj(SceneObject::Create(std::move(poolName), InstantiatorPoolRoot())) {}

InstanceHandlerPtr Instantiator::GetInstance(const std::string& key, InstantiationMode mode, Ref<Transform> parent,
                                             InstanceCallback callback) {
    // A reference, so that the assignment below fills the dictionary's own entry.
    std::shared_ptr<InstanceAsset>& asset = m_instanceAssetDic[key];
    if (!asset) {
        ++m_LoadingCount;
        asset = std::make_shared<InstanceAsset>(key, m_owner.shared_from_this());
        m_UpdateList.push_back(asset);
    }
    InstanceHandlerPtr handler = AssetHandler<SceneObject>::Create(key, nullptr, asset, std::move(callback));
    asset->GetAsset({handler, asset, mode, parent});
    return handler;
}

void Instantiator::Update() {
    ServeQueue();
    int32_t loading = 0;
    for (size_t i = 0; i < m_UpdateList.size(); ++i) {
        // This copy keeps the template alive while its callbacks run, even if one of them empties
        // the list.
        const std::shared_ptr<InstanceAsset> asset = m_UpdateList[i];
        asset->CheckComplete();
        if (m_owner.mRule()->CheckRelease(*asset)) {
            ReleaseTemplate(*asset);
        } else if (asset->state() == InstanceAssetState::Aquiring) {
            ++loading;
        }
    }
    // Replaces the count instead of adding to it, because `GetInstance` has already counted the
    // templates made during this walk.
    m_LoadingCount = loading;
    std::erase_if(m_UpdateList, IsReleased);
}

void Instantiator::UnloadUnusedAsset(bool clearPool) {
    for (size_t i = 0; i < m_UpdateList.size(); ++i) {
        const std::shared_ptr<InstanceAsset> asset = m_UpdateList[i];
        if (clearPool) {
            asset->ClearPool();
        }
        // Pooled instances count too: with 3 instances, all pooled, the template stays, unless
        // `clearPool` has just brought the count to 0.
        if (!IsReleased(asset) && asset->mInstanceCount() == 0 && !asset->hasRequests()) {
            ReleaseTemplate(*asset);
        }
    }
}

void Instantiator::Release() {
    m_requestQueue.Clear();
    // The walk runs over a list of its own, which nothing called during a release can change.
    for (const std::shared_ptr<InstanceAsset>& asset : std::exchange(m_UpdateList, {})) {
        ReleaseTemplate(*asset);
    }
    if (m_poolObj) {
        m_poolObj->Destroy();
    }
}

void Instantiator::ServeQueue() {
    const int32_t limit = m_owner.mRule()->mInstantiateCountPerFrame;
    // With a limit of 3 and 5 requests waiting, this pass serves 3 and the next 2. A request whose
    // handler is no longer valid uses up a place as well.
    for (int32_t served = 0; !m_requestQueue.empty() && (limit <= 0 || served < limit); ++served) {
        const InstanceObjectRequest request = m_requestQueue.Dequeue();
        request.instAsset->ServeQueued(request);
    }
}

void Instantiator::ReleaseTemplate(InstanceAsset& asset) {
    // Erased first, so that a request made during the release gets a new template instead of
    // joining this one.
    m_instanceAssetDic.erase(asset.mKey());
    asset.Release();
}

} // namespace orrin
