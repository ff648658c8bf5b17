#pragma once

#include "core/app/CoreBase.h"
#include "core/loop/CoroutineHandle.h"

namespace orrin {

/// The first stage, and the one that every re-login returns to. It starts the platform SDK, and asks for the hot-fix
/// stage once the notice has given the content address and the loading bar is full. It has no time limit.
class SDKCore final : public CoreBase {
    void OnEnter() override;
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnExit() override;

    CoroutineHandle m_Waiting;
};

} // namespace orrin
