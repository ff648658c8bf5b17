#pragma once

#include <memory>

#include "engine/base/Error.h"

namespace orrin::engine {

/// The base of what a `WeakPointer` can point to. An interface derives from it virtually.
class WeakTarget {
public:
    WeakTarget(const WeakTarget&) = delete;
    WeakTarget& operator=(const WeakTarget&) = delete;

protected:
    WeakTarget() = default;
    ~WeakTarget() = default;

private:
    template <class T>
    friend class WeakPointer;

    std::weak_ptr<void> life() const {
        if (!m_Life) {
            m_Life = std::make_shared<char>();
        }
        return m_Life;
    }

    mutable std::shared_ptr<void> m_Life;
};

/// A pointer that tests false once its target's destructor has run, however the target is owned: it may be a member of
/// another object, pooled, or a component. It does not notice a return to a pool. Main thread only.
template <class T>
class WeakPointer {
public:
    WeakPointer() = default;
    WeakPointer(T* target) : m_Pointer(target), m_Life(target ? target->life() : std::weak_ptr<void>()) {}

    explicit operator bool() const { return !m_Life.expired(); }

    /// Null when empty or gone.
    T* get() const { return *this ? m_Pointer : nullptr; }

    T& operator*() const { return Deref(get()); }
    T* operator->() const { return &**this; }

    bool operator==(const T* pointer) const { return get() == pointer; }

private:
    T* m_Pointer = nullptr;
    std::weak_ptr<void> m_Life;
};

} // namespace orrin::engine
