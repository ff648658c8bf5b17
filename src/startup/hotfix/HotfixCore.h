#pragma once

#include "core/app/CoreBase.h"

namespace orrin {

/// The stage that brings the content up to date, by running `HotFixFSM`.
class HotfixCore final : public CoreBase {
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnExit() override;
};

} // namespace orrin
