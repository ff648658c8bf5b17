#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/containers/ObjectPool.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {
class SceneObject;
}

namespace orrin {

class AssetBase;
class InstanceAsset;

/// One request to `AssetManager`, and then the hold on what it delivered. It belongs to the caller until `Release`;
/// after that it goes to the next request, so drop the pointer. It may outlive the manager.
class AssetHandlerBase : NonCopyable, public std::enable_shared_from_this<AssetHandlerBase> {
public:
    const std::string& mKey() const { return m_Key; }
    /// False once it has been released.
    bool isValid() const { return m_IsValid; }
    /// Whether the asset or instance, or the failure, has been delivered.
    bool IsLoadDone() const { return m_IsLoadDone; }
    /// Null for the handler of an instance.
    const std::shared_ptr<AssetBase>& mAssetOwner() const { return m_AssetOwner; }

    /// Blocks until the load has ended; with `completeNow` it delivers too. Left to the next pass all the same are a
    /// load that had ended or failed before this call and that no pass has delivered, an instance of a template that
    /// was already there, and any `Queue` request.
    void WaitForCompletion(bool completeNow);

    /// Blocks and delivers whatever the state of the load, also ahead of the group's queue.
    void ServeNow();

    /// Gives the asset or instance back; before delivery it calls the request off, and the callback never runs. With
    /// `destroy` an asset that nobody else holds is unloaded at once, and an instance is destroyed instead of pooled.
    void Release(bool destroy = false);

    /// For the owner: delivers the asset or instance, or null for a failure.
    void LoadDone(Object* delivered);

protected:
    ~AssetHandlerBase() = default;

    void Open(const std::string& key, std::shared_ptr<AssetBase> assetOwner, std::shared_ptr<InstanceAsset> instOwner);

private:
    virtual void Hold(Object* delivered) = 0;
    virtual void RunCallback() = 0;
    virtual void ForgetCallback() = 0;
    virtual void Recycle() = 0;

    std::string m_Key;
    std::shared_ptr<AssetBase> m_AssetOwner;
    std::shared_ptr<InstanceAsset> m_InstOwner;
    Ref<Object> m_Delivered;
    bool m_IsValid = false;
    bool m_IsLoadDone = false;
};

template <class T>
class AssetHandler;

/// `T` may be only declared.
template <class T>
using AssetHandlerPtr = std::shared_ptr<AssetHandler<T>>;

template <class T>
using AssetCallback = std::function<void(const AssetHandlerPtr<T>& handler)>;

/// `T` is the class of the asset, or `SceneObject` for an instance of a template.
template <class T>
class AssetHandler final : public AssetHandlerBase {
public:
    using Result = std::conditional_t<std::same_as<T, SceneObject>, Ref<T>, AssetRef<T>>;

    /// For providers and instantiators, which give one of the two owners.
    static AssetHandlerPtr<T> Create(const std::string& key, std::shared_ptr<AssetBase> assetOwner,
                                     std::shared_ptr<InstanceAsset> instOwner, AssetCallback<T> callback) {
        AssetHandlerPtr<T> handler = ObjectPool<AssetHandler>::Get();
        handler->Open(key, std::move(assetOwner), std::move(instOwner));
        handler->m_LoadCallBack = std::move(callback);
        return handler;
    }

    /// Empty before delivery and after a failed load.
    const Result& mAsset() const { return m_Asset; }

private:
    void Hold(Object* delivered) override { m_Asset = dynamic_cast<T*>(delivered); }

    void RunCallback() override {
        // The callback may load again and be handed this same pooled handler, so it leaves first.
        if (const AssetCallback<T> callback = std::exchange(m_LoadCallBack, nullptr)) {
            callback(std::static_pointer_cast<AssetHandler>(shared_from_this()));
        }
    }

    void ForgetCallback() override { std::exchange(m_LoadCallBack, nullptr); }
    void Recycle() override { ObjectPool<AssetHandler>::Recycle(*this); }

    Result m_Asset;
    AssetCallback<T> m_LoadCallBack;
};

using InstanceHandlerPtr = AssetHandlerPtr<SceneObject>;
using InstanceCallback = AssetCallback<SceneObject>;

/// Releases the handler, if there is one, and empties the pointer.
template <class T>
void ReleaseHandler(AssetHandlerPtr<T>& handler, bool destroy = false) {
    if (const AssetHandlerPtr<T> taken = std::exchange(handler, nullptr)) {
        taken->Release(destroy);
    }
}

} // namespace orrin
