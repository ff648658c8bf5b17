#pragma once

#include "core/assets/AssetHandler.h"
#include "core/containers/Fifo.h"
#include "engine/assets/Assets.h"

namespace orrin {

enum class AssetState : int32_t {
    /// Not requested yet.
    Null,
    Loading,
    /// The load has ended, and no pass has taken its result yet.
    LoadDone,
    Loaded,
    Error,
    /// Unloaded for good; the next request for its key makes a new entry.
    NotValid,
};

/// One entry of a group's cache: the load of a key, and the count of the handlers that hold it.
class AssetBase : NonCopyable {
public:
    virtual ~AssetBase();

    const std::string& Key() const { return m_Key; }
    int32_t RefCount() const { return m_RefCount; }
    AssetState State() const { return m_State; }
    bool hasWaitingHandlers() const { return !m_getHandlerQueue.empty(); }

    /// Counts the handler and lines it up for delivery. The first one starts the load.
    void Get(std::shared_ptr<AssetHandlerBase> handler);
    /// Counts one handler off.
    void Release(bool destroy);
    /// Lets go of the asset, or of its load, whatever the count.
    void Unload();
    /// Leaves the waiting handlers unanswered.
    void DropRequests() { m_getHandlerQueue.Clear(); }

    /// Once the load has ended, answers the handlers that are waiting. Those behind a callback that throws, and those
    /// that the callbacks add, wait for the next call.
    void CheckComplete();
    /// Whether `CheckComplete` has anything to do, and so may call out.
    bool isCompletionDue() const {
        return m_State == AssetState::LoadDone ||
               (m_State != AssetState::Null && m_State != AssetState::Loading && hasWaitingHandlers());
    }
    void WaitForCompletion(bool completeNow);

    /// The rule's: the real time after which it may be unloaded when nothing holds it.
    float UnloadTime = 0;

protected:
    explicit AssetBase(std::string key) : m_Key(std::move(key)) {}

    const AssetRef<Asset>& asset() const { return m_asset; }

private:
    virtual LoadHandle<Asset> RequestLoad() const = 0;

    void StartLoadOnce();
    void TakeResult();

    int32_t m_RefCount = 0;
    AssetState m_State = AssetState::Null;
    Fifo<std::shared_ptr<AssetHandlerBase>> m_getHandlerQueue;
    std::string m_Key;
    LoadHandle<Asset> m_handle;
    AssetRef<Asset> m_asset;
};

/// The entry of an asset that was asked for as a `T`.
template <class T>
class AssetOf final : public AssetBase {
    static_assert(std::derived_from<T, Asset>, "Load a template as a SceneTemplate, or instantiate it.");

public:
    explicit AssetOf(std::string key) : AssetBase(std::move(key)) {}

    AssetRef<T> mAsset() const { return asset().template As<T>(); }

private:
    LoadHandle<Asset> RequestLoad() const override { return Assets::LoadUntyped<T>(Key()); }
};

} // namespace orrin
