#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {

template <class T>
class AssetRef;

/// Content that is shared: a mesh, a material, a font, a template. It lives until its last `AssetRef` is dropped or
/// until it is destroyed, which frees what it holds and leaves its references testing false.
///
///     AssetRef<Mesh> mesh = MakeAsset<Mesh>();
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    const std::string& name() const override { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// Tells the asset that its fields, and the assets they refer to, are there. Whoever loads it calls this, once.
    void FinishLoading();

    void DestroyImmediately() final;

    /// Takes over an asset made with `new`. `MakeAsset` does both.
    static std::shared_ptr<Asset> Adopt(Asset* asset);

private:
    /// The place to build whatever is derived from the authored fields. What it throws fails the load.
    virtual void OnLoaded() {}
    /// Runs once, when the asset is destroyed or its last reference is dropped. Free the large things here.
    virtual void OnUnload() {}

    std::string m_Name;
    bool m_IsUnloading = false;
};

/// Shared ownership of an asset. It tests false, and `->` throws, when it is empty or the asset has been destroyed.
/// `T` may be only declared. Main thread only, dropping it too.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}

    /// Shares an asset that `MakeAsset` has made.
    template <class U>
    requires std::convertible_to<U*, T*> AssetRef(U* asset)
        : m_Owner(asset ? asset->weak_from_this().lock() : nullptr), m_Pointer(asset) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) AssetRef(const AssetRef<U>& other)
        : m_Owner(other.m_Owner), m_Pointer(other.m_Pointer) {}

    explicit operator bool() const { return m_Owner && !m_Owner->isDestroyed(); }

    /// Null when empty or destroyed.
    T* get() const { return *this ? m_Pointer : nullptr; }

    T& operator*() const { return Deref(get()); }
    T* operator->() const { return &**this; }

    /// The same asset as another class or interface; empty when it is not one.
    template <class U>
    AssetRef<U> As() const {
        AssetRef<U> result;
        result.m_Pointer = dynamic_cast<U*>(asset());
        result.m_Owner = result.m_Pointer ? m_Owner : nullptr;
        return result;
    }

    /// The asset behind any kind of reference; null when empty or destroyed.
    Asset* asset() const { return *this ? m_Owner.get() : nullptr; }

    /// 0 when empty; still the asset's after it has been destroyed.
    int32_t instanceId() const { return m_Owner ? m_Owner->instanceId() : 0; }

    /// Whether both were made from the same asset, destroyed or not.
    template <class U>
    bool operator==(const AssetRef<U>& other) const {
        return m_Owner == other.m_Owner;
    }
    bool operator==(const T* pointer) const { return pointer ? get() == pointer : !*this; }

private:
    template <class U>
    friend class AssetRef;

    std::shared_ptr<Asset> m_Owner;
    T* m_Pointer = nullptr;
};

template <class T>
AssetRef(T*) -> AssetRef<T>;

/// Answers the asset with a key; empty when there is none.
using AssetResolver = std::function<AssetRef<Asset>(const std::string& key)>;

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
    T* asset = new T(std::forward<Args>(args)...);
    const std::shared_ptr<Asset> owner = Asset::Adopt(asset);
    return asset;
}

} // namespace orrin::engine

template <class T>
struct std::hash<orrin::engine::AssetRef<T>> {
    size_t operator()(const orrin::engine::AssetRef<T>& ref) const noexcept {
        return static_cast<size_t>(ref.instanceId());
    }
};
