#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/base/Error.h"
#include "engine/scene/Object.h"

namespace orrin::engine {

namespace detail {
[[noreturn]] void ThrowInvalidCast(const Object& object, const std::type_info& wanted);
}

/// A weak reference to a scene object or a component, or to an interface that a component implements.
///
///     Ref<Camera> m_Camera;        // `Camera` may be only declared
///     if (m_Camera) {              // false when empty or destroyed
///         m_Camera->SetAspect(2);  // would throw `NullReferenceError` then
///     }
///
/// Trivially copyable: pass it by value. It keeps its identity once the object is gone, so it can be a key.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// An interface whose implementer is not an `Object` gives an empty reference.
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) {
        const Object* object = nullptr;
        if constexpr (std::derived_from<U, Object>) {
            object = pointer;
        } else {
            object = dynamic_cast<const Object*>(pointer);
        }
        if (object) {
            *this = Ref(pointer, object->m_Slot, object->m_Id);
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(Ref<U> other)
        : Ref(other.get(), other.m_Slot, other.m_Id) {}

    explicit operator bool() const { return detail::g_ObjectIds[m_Slot] == m_Id; }

    /// Null when empty or destroyed. Good until the end of the frame; do not store it.
    T* get() const { return *this ? m_Pointer : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) [[unlikely]] {
            ThrowNullReference();
        }
        return m_Pointer;
    }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        U* pointer = dynamic_cast<U*>(object());
        return pointer ? Ref<U>(pointer, m_Slot, m_Id) : nullptr;
    }

    /// Like `As`, but throws `InvalidCastError` for a living object that is not one.
    template <class U>
    Ref<U> Cast() const {
        const Ref<U> result = As<U>();
        if (*this && !result) {
            detail::ThrowInvalidCast(*object(), typeid(U));
        }
        return result;
    }

    /// The object behind any kind of reference; null when empty or destroyed.
    Object* object() const { return *this ? detail::g_Objects[m_Slot] : nullptr; }

    /// 0 when empty; still the object's after it has been destroyed.
    int32_t instanceId() const { return m_Id; }

    /// Whether both were made from the same object, alive or not.
    template <class U>
    bool operator==(Ref<U> other) const {
        return m_Id == other.instanceId();
    }
    bool operator==(const T* pointer) const { return pointer ? get() == pointer : !*this; }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, uint32_t slot, int32_t id) : m_Pointer(pointer), m_Slot(slot), m_Id(id) {}

    T* m_Pointer = nullptr;
    uint32_t m_Slot = 0;
    int32_t m_Id = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

static_assert(std::is_trivially_copyable_v<Ref<Object>> && sizeof(Ref<Object>) == sizeof(void*) + 8);

} // namespace orrin::engine

template <class T>
struct std::hash<orrin::engine::Ref<T>> {
    size_t operator()(orrin::engine::Ref<T> ref) const noexcept { return static_cast<size_t>(ref.instanceId()); }
};
