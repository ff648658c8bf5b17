/*
 * Carries a request for an instance from its arrival to its answer. Requests wait in `reqQueue`
 * until the template's load has ended. `CheckComplete` then answers the immediate ones and moves
 * the others to the group's queue, from which they come back through `ServeQueued` or `ServeNow`.
 * These paths end in `GetInstance`, which reuses a pooled instance or clones the template. The
 * counts kept on the way tell the rule whether the template is idle.
 */
#include "core/assets/InstanceAsset.h"

#include "core/assets/AssetGroup.h"
#include "core/logging/LOG.h"
#include "core/util/OrrinExtTransform.h"
#include "core/util/OrrinExtUtil.h"
#include "core/util/Util.h"
#include "engine/scene/SceneTemplate.h"

namespace orrin {

InstanceAsset::InstanceAsset(std::string key, std::shared_ptr<AssetGroup> group)
    : m_Key(std::move(key)), m_OwnerGroup(std::move(group)) {}

bool InstanceAsset::isBusy() const {
    // `m_InstanceCount` includes the pooled ones: 5 instances with 3 pooled leave 2 in use, which
    // is busy; 5 with 5 pooled is idle.
    return hasRequests() || m_State != InstanceAssetState::Aquired || m_PoolCount < m_InstanceCount;
}

void InstanceAsset::GetAsset(InstanceObjectRequest request) {
    reqQueue.Enqueue(std::move(request));
    if (m_State == InstanceAssetState::Null) {
        // Set before the load starts, because a key cached as another class runs the callback
        // inside `LoadAsset`. Set afterwards, it would overwrite `Aquired`, and the requests would
        // go on waiting.
        m_State = InstanceAssetState::Aquiring;
        m_getAssetHandler = m_OwnerGroup->LoadAsset<SceneTemplate>(
            m_Key, [self = shared_from_this()](const auto& handler) { self->OnTemplateLoaded(handler); });
    }
}

void InstanceAsset::OnTemplateLoaded(const AssetHandlerPtr<SceneTemplate>& handler) {
    m_State = InstanceAssetState::Aquired;
    // Without a handler the key is cached as another class, and this is still inside the request: the pass reports it.
    if (handler) {
        CheckComplete();
    }
}

void InstanceAsset::CheckComplete() {
    if (m_State != InstanceAssetState::Aquired) {
        return;
    }
    // What a callback asks for, and what stands behind one that throws, waits for the next pass.
    for (size_t due = reqQueue.size(); due > 0 && !reqQueue.empty(); --due) {
        // Taken out before its callback can run, so that nothing serves it twice. A callback may
        // also empty the queue, for instance through `Release`, hence the second condition of the
        // loop.
        InstanceObjectRequest request = reqQueue.Dequeue();
        // When the template has failed, a queued request is answered with null here instead of
        // using up a place in the group's queue.
        if (request.mode == InstantiationMode::Queue && templateRoot()) {
            // Keeps the template busy while the request stands in the group's queue; `ServeQueued`
            // takes it off again.
            ++queueReqCount;
            m_OwnerGroup->mInstantiator.m_requestQueue.Enqueue(std::move(request));
        } else {
            GetInstance(*request.handler, request.parent);
        }
    }
}

void InstanceAsset::WaitForCompletion(bool completeNow) {
    if (m_State == InstanceAssetState::Aquiring) {
        m_getAssetHandler->WaitForCompletion(completeNow);
    }
}

void InstanceAsset::ServeNow(const std::shared_ptr<AssetHandlerBase>& handler) {
    if (m_State == InstanceAssetState::Aquiring) {
        m_getAssetHandler->ServeNow();
    }
    if (m_State != InstanceAssetState::Aquired) {
        return;
    }
    // The group's queue mixes the requests of all its templates, so the template is compared as
    // well as the handler.
    const auto isWanted = [&](const InstanceObjectRequest& request) {
        return request.handler == handler && request.instAsset.get() == this;
    };
    // The template's arrival may already have run `CheckComplete`, so the request can be in either
    // queue, or already answered and in neither.
    if (const auto waiting = reqQueue.TakeFirst(isWanted)) {
        GetInstance(*handler, waiting->parent);
    } else if (const auto queued = m_OwnerGroup->mInstantiator.m_requestQueue.TakeFirst(isWanted)) {
        ServeQueued(*queued);
    }
}

void InstanceAsset::ServeQueued(const InstanceObjectRequest& request) {
    --queueReqCount;
    GetInstance(*request.handler, request.parent);
}

void InstanceAsset::RecycleInstance(Ref<SceneObject> instance, bool destroy) {
    const Ref<Transform> poolRoot = m_OwnerGroup->mInstantiator.mPoolRoot();
    if (instance) {
        instance->transform()->SetParent(poolRoot, KeepPose::Local);
    }
    // Asked only now, because the move has run the instance's hooks.
    const bool canPool = !destroy && poolRoot && m_State != InstanceAssetState::NotValid;
    // Pooling raises only the pool count: 5 instances with 2 pooled become 5 with 3. Destroying
    // lowers only the instance count.
    if (canPool && m_OwnerGroup->mRule()->CheckRecycle(*this, instance)) {
        CountPooled(+1);
        m_pool.push_back(instance);
    } else if (instance) {
        --m_InstanceCount;
        instance->Destroy();
    }
}

void InstanceAsset::ClearPool() {
    while (!m_pool.empty()) {
        --m_InstanceCount;
        CountPooled(-1);
        Util::Destroy(PopPool());
    }
}

void InstanceAsset::Release() {
    ClearPool();
    // From here on a returned instance is destroyed rather than pooled, and `CheckComplete` does
    // nothing.
    m_State = InstanceAssetState::NotValid;
    reqQueue.Clear();
    ReleaseHandler(m_getAssetHandler);
}

Ref<SceneObject> InstanceAsset::templateRoot() const {
    return m_getAssetHandler && m_getAssetHandler->mAsset() ? m_getAssetHandler->mAsset()->root() : nullptr;
}

void InstanceAsset::GetInstance(AssetHandlerBase& handler, Ref<Transform> parent) {
    // A handler that is no longer valid, or a failed template, is answered with null before any
    // count changes.
    if (!handler.isValid() || !templateRoot()) {
        handler.LoadDone(nullptr);
        return;
    }
    m_OwnerGroup->mRule()->OnInstancetGet(m_Key);
    Ref<SceneObject> instance = TakePooled();
    if (instance) {
        instance->transform()->SetParent(parent, KeepPose::Local);
    } else {
        // Only a clone raises this count; a pooled instance has been in it since it was cloned.
        ++m_InstanceCount;
        instance = OrrinExtUtil::Clone(templateRoot(), parent);
    }
    OrrinExtUtil::ResetLocalPose(instance);
    handler.LoadDone(instance.get());
}

Ref<SceneObject> InstanceAsset::TakePooled() {
    while (!m_pool.empty()) {
        if (const Ref<SceneObject> instance = PopPool()) {
            CountPooled(-1);
            return instance;
        }
        LOG::ERROR("InstanceAsset::GetInstance, obj from pool is null,assetKey is:" + m_Key +
                   ", is destroyed from outside of assetsystem");
    }
    return nullptr;
}

// The pool must not be empty. The instance returned last goes out first, and the counts are left
// to the caller.
Ref<SceneObject> InstanceAsset::PopPool() {
    const Ref<SceneObject> last = m_pool.back();
    m_pool.pop_back();
    return last;
}

// Moves both counts together, since the rule checks the template's own pool and its shared total
// against separate caps.
void InstanceAsset::CountPooled(int32_t change) {
    m_PoolCount += change;
    m_OwnerGroup->mRule()->mTotalInstPoolCnt += change;
}

} // namespace orrin
