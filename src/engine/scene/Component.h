#pragma once

#include "engine/scene/SceneElement.h"
#include "engine/scene/tasks/Task.h"

namespace orrin::engine {

/// A piece of behaviour or data on a scene object. Derive from it, override the hooks you need, and add it with
/// `SceneObject::AddComponent`:
///
///     class Spinner : public Component {
///     public:
///         static void Describe(TypeBuilder<Spinner>& type);
///
///     private:
///         void OnFrame() override;
///
///         float m_Speed = 90;
///     };
///
/// Wake, enable and disable run inside the call that causes them, and any hook may change or destroy anything, its own
/// object included. What a hook throws goes to the console. The constructor runs before the component has an object.
class Component : public SceneElement {
public:
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    /// True from just before `OnWake` on.
    bool hasWoken() const { return m_HasWoken; }
    /// True from just before `OnEnabled` until just before `OnDisabled`.
    bool isActiveAndEnabled() const { return m_IsRunning; }

    const TypeInfo& type() const { return *m_Type; }

    /// Runs the first step before it returns. The task stops when this component is destroyed or its object is
    /// deactivated; on an inactive object it does not start, which is an error on the console.
    TaskId StartTask(Task task);
    void StopAllTasks();

    void DestroyImmediately() override;

protected:
    Component() = default;

    /// The authored fields of this component and all others of its subtree have been loaded or cloned. It runs for
    /// templates too and before any other hook, so it is only for checking the fields and deriving state from them.
    /// What it throws fails the load.
    virtual void OnLoaded() {}
    /// Once, when the object is first active in the hierarchy, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnabled() {}
    /// Once, before the first `OnFrame`. A component that wakes after a frame's start step starts in the next frame.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only if it woke. The object's other components and its children still exist.
    virtual void OnDestroying() {}
    /// The application goes to the background or comes back. For every woken component of an active object, as is
    /// `OnQuit`.
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    virtual void OnQuit() {}
    /// The object or one of its ancestors has a new parent. For the woken components of active objects.
    virtual void OnParentChanged() {}

private:
    friend class HookList;
    friend class SceneCloner;
    friend class SceneCore;
    friend class SceneElement;
    friend class SceneObject;
    friend class SceneReader;
    friend class TaskScheduler;
    friend class Transform;

    enum Pass { k_StartPass, k_FramePass, k_LateFramePass, k_PassCount };
    static constexpr uint32_t k_NotListed = UINT32_MAX;

    /// Every frame while active and enabled. An override must not call these two: reaching them is how the scene
    /// learns that a component has no such hook, and stops calling it.
    virtual void OnFrame() { m_HasHook[k_FramePass] = false; }
    virtual void OnLateFrame() { m_HasHook[k_LateFramePass] = false; }

    /// Whether its start, frame and late-frame hooks come before those of ordinary components.
    virtual bool runsFirst() const { return false; }

    /// Runs the hooks that take the component from the state it is in to the one that its flags now ask for.
    void Reconcile();
    void RunHook(void (Component::*hook)());
    void RunDestroyHook();

    const TypeInfo* m_Type = nullptr;
    uint32_t m_ListIndex[k_PassCount] = {k_NotListed, k_NotListed, k_NotListed};
    uint32_t m_TaskCount = 0;
    bool m_HasHook[k_PassCount] = {true, true, true};
    bool m_Enabled = true;
    bool m_HasWoken = false;
    bool m_IsWaking = false;
    bool m_IsRunning = false;
    bool m_HasRunDestroyHook = false;
};

} // namespace orrin::engine
