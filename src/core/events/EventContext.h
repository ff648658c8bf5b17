#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/base/Error.h"

namespace orrin {

/// The arguments of one event. The bus owns a context and reuses it, so a sink must not keep it beyond `OnEvent`.
class EventContextBase : NonCopyable {
public:
    virtual ~EventContextBase() = default;

    /// Puts the arguments back to their defaults.
    virtual void OnCreate() = 0;

private:
    friend class EventManager;

    /// `self` owns this object.
    virtual void Recycle(std::unique_ptr<EventContextBase> self) = 0;
};

/// The base of a context class `T`, of which it keeps one idle object. Main thread only.
template <class T>
class EventContextBaseOf : public EventContextBase {
public:
    static std::unique_ptr<T> Create() {
        std::unique_ptr<T> context(m_CacheObj ? std::exchange(m_CacheObj, nullptr) : new T());
        static_cast<EventContextBase&>(*context).OnCreate();
        return context;
    }

    /// What a sink was given, as a `T`. Throws for no context and for one of another type.
    static T& From(EventContextBase* context) {
        EventContextBase& given = Deref(context);
        // Comparing the types first spares nearly every call the search of a `dynamic_cast`.
        if (typeid(given) != typeid(T) && !dynamic_cast<T*>(&given)) [[unlikely]] {
            throw InvalidCastError("The event's context is of another type.");
        }
        return static_cast<T&>(given);
    }

private:
    // Only `T` can derive from this class, which makes the casts safe.
    friend T;
    EventContextBaseOf() = default;

    void Recycle(std::unique_ptr<EventContextBase> self) final {
        delete std::exchange(m_CacheObj, static_cast<T*>(self.release()));
    }

    /// Owned, and never destroyed at exit.
    static inline T* m_CacheObj = nullptr;
};

template <class... Args>
struct EventArguments;

template <class T>
struct EventArguments<T> {
    T arg{};
};

template <class T1, class T2>
struct EventArguments<T1, T2> {
    T1 arg1{};
    T2 arg2{};
};

template <class T1, class T2, class T3>
struct EventArguments<T1, T2, T3> {
    T1 arg1{};
    T2 arg2{};
    T3 arg3{};
};

template <class T1, class T2, class T3, class T4>
struct EventArguments<T1, T2, T3, T4> {
    T1 arg1{};
    T2 arg2{};
    T3 arg3{};
    T4 arg4{};
};

/// A context with one argument, `arg`, or with up to four, `arg1` and so on.
template <class... Args>
class EventContext final : public EventContextBaseOf<EventContext<Args...>>, public EventArguments<Args...> {
public:
    using EventContextBaseOf<EventContext>::Create;

    static std::unique_ptr<EventContext> Create(Args... args) {
        std::unique_ptr<EventContext> context = Create();
        context->arguments() = {std::move(args)...};
        return context;
    }

    void OnCreate() override { arguments() = {}; }

private:
    EventArguments<Args...>& arguments() { return *this; }
};

} // namespace orrin
