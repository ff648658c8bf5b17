/*
 * Carries one cached asset from its first request to its unloading. `Get` queues a handler and
 * starts the load; completion only marks the state, and a `CheckComplete` call then takes the
 * result and answers the queue. Handlers count themselves off through `Release`, which unloads at
 * zero only when told to.
 */
#include "core/assets/AssetBase.h"

#include "core/assets/AssetHandleExt.h"
#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"

namespace orrin {

AssetBase::~AssetBase() {
    m_handle.Release();
}

void AssetBase::Get(std::shared_ptr<AssetHandlerBase> handler) {
    m_getHandlerQueue.Enqueue(std::move(handler));
    ++m_RefCount;
    StartLoadOnce();
}

void AssetBase::Release(bool destroy) {
    if (--m_RefCount < 0) {
        LOG::ERROR(Format("Asset::Release, refCount is: {0} key is:{1}", m_RefCount, m_Key));
    } else if (m_RefCount == 0 && destroy && m_State == AssetState::Loaded) {
        Unload();
    }
}

void AssetBase::Unload() {
    if (std::exchange(m_State, AssetState::NotValid) == AssetState::NotValid) {
        return;
    }
    if (m_RefCount > 0) {
        LOG::WARN("资源未完全释放！ key=" + m_Key);
    }
    m_handle.Release();
    m_asset = nullptr;
}

void AssetBase::CheckComplete() {
    if (!isCompletionDue()) {
        return;
    }
    if (m_State == AssetState::LoadDone) {
        TakeResult();
    }
    // The size is read once: with 3 waiting and a callback that adds a fourth, this call answers
    // 3. Each handler leaves the queue before it is called, so a throw cannot deliver it twice.
    for (size_t due = m_getHandlerQueue.size(); due > 0 && hasWaitingHandlers(); --due) {
        m_getHandlerQueue.Dequeue()->LoadDone(m_asset.get());
    }
}

void AssetBase::WaitForCompletion(bool completeNow) {
    if (m_State == AssetState::LoadDone || m_State == AssetState::Error || m_State == AssetState::NotValid) {
        return;
    }
    StartLoadOnce();
    m_handle.WaitForCompletion();
    if (completeNow) {
        CheckComplete();
    }
}

void AssetBase::StartLoadOnce() {
    if (m_State != AssetState::Null) {
        return;
    }
    // Set before the action is attached: an operation that is already done runs it inside that
    // call, and `LoadDone` must be the last write.
    m_State = AssetState::Loading;
    m_handle = RequestLoad();
    // A released handle never completes, and both `Unload` and the destructor release it.
    AssetHandleExt::ExtSetComplete(m_handle, [this](const auto&) { m_State = AssetState::LoadDone; });
}

void AssetBase::TakeResult() {
    if (m_handle.succeeded()) {
        m_State = AssetState::Loaded;
        m_asset = m_handle.result();
    } else {
        m_State = AssetState::Error;
        m_handle.Release();
    }
}

} // namespace orrin
