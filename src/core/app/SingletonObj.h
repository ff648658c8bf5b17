#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// The life cycle that every `SingletonObj` shares.
class SingletonObjBase : NonCopyable {
public:
    /// Runs `OnCreate` unless it is created already. A failure is logged, and still counts as created.
    void Create();
    /// Runs `OnRelease` if it is created; a failure is logged. The object stays, with its fields, for the next
    /// `Create`.
    void Release();

    bool Inited() const { return m_Inited; }

protected:
    virtual ~SingletonObjBase() = default;

    /// Whether the first `Instance()` calls `Create` too.
    virtual bool mAutoInit() const { return false; }
    virtual void OnCreate() = 0;
    virtual void OnRelease() = 0;

private:
    template <class T>
    friend class SingletonObj;

    void RunLogged(void (SingletonObjBase::*hook)(), const char* failure);

    bool m_Inited = false;
};

/// The base of a manager that is a plain object: `class TimerManager : public SingletonObj<TimerManager>`.
/// There is one from the first use on, and it is never destroyed. Main thread only.
template <class T>
class SingletonObj : public SingletonObjBase {
public:
    static T& Instance() {
        if (!m_Instance) [[unlikely]] {
            MakeInstance();
        }
        return *m_Instance;
    }

private:
    static void MakeInstance() {
        // Stored first, because `OnCreate` may ask for it.
        m_Instance = new T();
        if (SingletonObjBase& base = *m_Instance; base.mAutoInit()) {
            base.Create();
        }
    }

    static inline T* m_Instance = nullptr;
};

} // namespace orrin
