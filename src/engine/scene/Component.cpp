/*
 * Moves a component through its wake, enable, disable and destroy hooks. Callers change a flag and
 * then call Reconcile, which compares the flags with the state reached and runs the hooks that are
 * due. As a hook can call back into these methods, state is recorded before the hook runs.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/scene/SceneCore.h"
#include "engine/scene/tasks/TaskScheduler.h"

namespace orrin::engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled && m_HasWoken) {
        Reconcile();
    }
}

TaskId Component::StartTask(Task task) {
    if (m_IsDying || !Deref(m_Owner).activeInHierarchy()) {
        Console::Error(fmt::format("A task cannot start on {}, because its object is inactive.", ToString()), this);
        return TaskId::None;
    }
    return TaskScheduler::Instance().Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    if (m_TaskCount > 0) {
        TaskScheduler::Instance().StopAll(*this);
    }
}

void Component::DestroyImmediately() {
    if (isDestroyed() || std::exchange(m_IsDying, true)) {
        return;
    }
    RunDestroyHook();
    // A hook may have destroyed the whole object, and this component with it.
    if (!isDestroyed()) {
        m_Owner->RemoveComponent(*this);
    }
}

void Component::Reconcile() {
    // Asked afresh each time, because OnWake may deactivate the object or destroy the component.
    const auto isPresent = [this] { return m_Owner->m_ActiveInHierarchy && !m_IsDying; };

    if (!m_HasWoken && isPresent()) {
        m_HasWoken = m_IsWaking = true;
        RunHook(&Component::OnWake);
        m_IsWaking = false;
    }
    if (!isPresent()) {
        StopAllTasks();
    }

    // If OnWake calls SetEnabled(false), the nested call stops here without a hook, and the outer
    // one then finds the component disabled, so OnEnabled does not run.
    const bool shouldRun = m_HasWoken && !m_IsWaking && m_Enabled && isPresent();
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        SceneCore::Instance().ListForHooks(*this);
    }
    RunHook(shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::RunHook(void (Component::*hook)()) {
    RunGuarded([&] { (this->*hook)(); }, this);
}

void Component::RunDestroyHook() {
    // Being marked as dying makes Reconcile stop the tasks and run OnDisabled, if it was running,
    // before OnDestroying.
    m_IsDying = true;
    Reconcile();
    if (!std::exchange(m_HasRunDestroyHook, true) && m_HasWoken) {
        RunHook(&Component::OnDestroying);
    }
}

} // namespace orrin::engine
