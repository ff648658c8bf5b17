#pragma once

#include <array>

#include "core/app/CoreBase.h"
#include "startup/launch/LaunchSteps.h"

namespace orrin {

/// The stage between the content update and the game: the forms' addresses, the module, and its pre-loading.
class GameLaunchCore final : public CoreBase {
public:
    /// Begins the next step; false after the last.
    bool DoNext();

private:
    static constexpr int32_t k_NoStep = -1;

    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnExit() override;

    const std::array<std::unique_ptr<IGameLaunchStep>, 3> m_TotalSteps{std::make_unique<LaunchStepUIAddress>(),
                                                                       std::make_unique<LaunchStepLoadDll>(),
                                                                       std::make_unique<LaunchStepPreLoading>()};
    int32_t m_CurStep = k_NoStep;
};

} // namespace orrin
