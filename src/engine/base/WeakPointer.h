#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/Error.h"

namespace orrin::engine {

namespace life {

/// Whether a target still lives, kept until neither it nor any pointer to it is left. Counted without atomics: weak
/// pointers are main-thread only, and a frame takes and tests thousands of them.
struct Block {
    uint32_t holders;
    bool alive;
};

inline Block* Hold(Block* block) {
    if (block) {
        ++block->holders;
    }
    return block;
}

inline void Drop(Block* block) {
    if (block && --block->holders == 0) {
        delete block;
    }
}

} // namespace life

/// The base of what a `WeakPointer` can point to. An interface derives from it virtually.
class WeakTarget {
public:
    WeakTarget(const WeakTarget&) = delete;
    WeakTarget& operator=(const WeakTarget&) = delete;

protected:
    WeakTarget() = default;
    ~WeakTarget() {
        if (m_Life) {
            m_Life->alive = false;
            life::Drop(m_Life);
        }
    }

private:
    template <class T>
    friend class WeakPointer;

    life::Block* life() const {
        if (!m_Life) {
            m_Life = new life::Block{.holders = 1, .alive = true};
        }
        return m_Life;
    }

    mutable life::Block* m_Life = nullptr;
};

/// A pointer that tests false once its target's destructor has run, however the target is owned: it may be a member of
/// another object, pooled, or a component. It does not notice a return to a pool. Main thread only.
template <class T>
class WeakPointer {
public:
    WeakPointer() = default;
    WeakPointer(T* target) : m_Pointer(target), m_Life(target ? life::Hold(target->life()) : nullptr) {}
    WeakPointer(const WeakPointer& other) : m_Pointer(other.m_Pointer), m_Life(life::Hold(other.m_Life)) {}
    WeakPointer(WeakPointer&& other) noexcept
        : m_Pointer(std::exchange(other.m_Pointer, nullptr)), m_Life(std::exchange(other.m_Life, nullptr)) {}
    WeakPointer& operator=(WeakPointer other) noexcept {
        std::swap(m_Pointer, other.m_Pointer);
        std::swap(m_Life, other.m_Life);
        return *this;
    }
    ~WeakPointer() { life::Drop(m_Life); }

    explicit operator bool() const { return m_Life && m_Life->alive; }

    /// Null when empty or gone.
    T* get() const { return *this ? m_Pointer : nullptr; }

    T& operator*() const { return Deref(get()); }
    T* operator->() const { return &**this; }

    bool operator==(const T* pointer) const { return get() == pointer; }

private:
    T* m_Pointer = nullptr;
    life::Block* m_Life = nullptr;
};

} // namespace orrin::engine
