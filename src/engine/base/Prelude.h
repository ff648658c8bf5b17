#pragma once

#include <cstddef>
#include <cstdint>

namespace orrin {

namespace engine {}

// The framework and the game-rules module speak the platform's vocabulary unqualified.
using namespace engine;

} // namespace orrin

namespace orrin::engine {

/// Base of a class whose objects have an identity and therefore stay where they are.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

/// A function-local static that is made at first use and never destroyed, so that it outlives threads and other
/// statics:
///
///     static Immortal<Registry> registry;
///     return *registry;
template <class T>
class Immortal : NonCopyable {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : m_Value(new T(static_cast<Args&&>(args)...)) {}

    T& operator*() const { return *m_Value; }
    T* operator->() const { return m_Value; }

private:
    T* m_Value;
};

} // namespace orrin::engine
