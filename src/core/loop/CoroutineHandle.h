#pragma once

#include "engine/scene/Component.h"

namespace orrin {

/// Stops one running task. Copies are independent: stopping through one leaves the others valid, and harmless.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    CoroutineHandle(Ref<Component> mono, TaskId coroutine) : m_Coroutine(mono ? coroutine : TaskId::None) {}

    /// True until `Stop`, even when the task has ended by itself.
    bool IsVaild() const { return m_Coroutine != TaskId::None; }

    void Stop() { StopTask(std::exchange(m_Coroutine, TaskId::None)); }

private:
    TaskId m_Coroutine = TaskId::None;
};

} // namespace orrin
