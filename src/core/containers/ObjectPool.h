#pragma once

#include <memory>
#include <vector>

#include "core/loop/GCObjectManager.h"
#include "engine/base/Prelude.h"

namespace orrin {

/// The stack of idle objects behind one `ObjectPool`. The full memory sweep empties it.
class PoolContainer final : public IGCObject, NonCopyable {
public:
    using Factory = std::shared_ptr<void> (*)();

    static constexpr int32_t DEFAULT_MAX_COUNT = 100;

    PoolContainer();

    void Init(int32_t count, int32_t maxCache, Factory make);
    void Push(std::shared_ptr<void> obj);
    /// Null when it is empty.
    std::shared_ptr<void> Pop();
    bool Contains(const void* obj) const;
    bool GC() override;

private:
    void ShrinkTo(size_t count);

    std::vector<std::shared_ptr<void>> m_PoolArray;
    size_t m_MaxCache = DEFAULT_MAX_COUNT;
};

/// The one pool of a type. It resets nothing: an object clears itself before it goes back. Main thread only.
///
///     class Arrow : public std::enable_shared_from_this<Arrow> {
///         static std::shared_ptr<Arrow> Create() { return ObjectPool<Arrow>::Get(); }
///         void Release() { m_Target = {}; ObjectPool<Arrow>::Recycle(*this); }
///     };
///
/// An object that the pool has no room for lives until the end of the frame, and after that while anything shares it.
template <class T>
class ObjectPool {
public:
    /// The object that was recycled last, or a new one.
    static std::shared_ptr<T> Get() {
        std::shared_ptr<void> pooled = Pool().Pop();
        return std::static_pointer_cast<T>(pooled ? std::move(pooled) : Make());
    }

    /// The object must not be in the pool already. Throws for null.
    static void Recycle(std::shared_ptr<T> obj) { Pool().Push(std::move(obj)); }

    /// For an object that derives, itself or through a base, from `std::enable_shared_from_this`.
    static void Recycle(T& obj) { Recycle(std::shared_ptr<T>(obj.shared_from_this(), &obj)); }

    /// Sets how many objects are kept, and makes new ones until `count` are idle. Throws, once the pool is full, when
    /// that is more than `maxCache`.
    static void InitCount(int32_t count, int32_t maxCache) { Pool().Init(count, maxCache, &Make); }

    static bool Contains(const T& obj) { return Pool().Contains(&obj); }

private:
    static std::shared_ptr<void> Make() { return std::make_shared<T>(); }

    static PoolContainer& Pool() {
        static Immortal<PoolContainer> pool;
        return *pool;
    }
};

} // namespace orrin
