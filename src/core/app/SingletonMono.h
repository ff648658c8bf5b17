#pragma once

#include "engine/scene/SceneObject.h"

namespace orrin {

class ISingleton {
public:
    virtual void Release() = 0;

protected:
    ~ISingleton() = default;
};

/// What every `SingletonMono` shares.
class SingletonMonoBase : public Component, public ISingleton {
public:
    /// "Singleton" under the application's root; at the top of the scene while there is no entry object.
    static Ref<Transform> GetSingletonRoot();

    /// Destroys its object at the end of the frame. Until then it is still the instance.
    void Release() override;

protected:
    virtual void OnAwake() = 0;
    virtual void OnDestroyd() = 0;

    static Ref<SceneObject> MakeHost(std::string_view name);
};

/// The base of a manager that is a component: `class Looper : public SingletonMono<Looper>`. The first one to wake is
/// the instance; any other is ignored. Main thread only.
template <class T>
class SingletonMono : public SingletonMonoBase {
public:
    /// Made on an object of its own when there is none; `OnAwake` has run by the time this returns.
    static Ref<T> Instance() {
        if (!m_instance) [[unlikely]] {
            m_instance = MakeHost(TypeName<T>())->template AddComponent<T>();
        }
        return m_instance;
    }

    /// For tear-down code, which must not bring the manager back to life.
    static Ref<T> InstanceOrNone() { return m_instance; }

private:
    void OnWake() final {
        if (T* self = static_cast<T*>(this); !m_instance || m_instance == self) {
            m_instance = self;
            OnAwake();
        }
    }

    void OnDestroying() final {
        if (m_instance == static_cast<T*>(this)) {
            m_instance = nullptr;
            OnDestroyd();
        }
    }

    static inline Ref<T> m_instance;
};

} // namespace orrin
