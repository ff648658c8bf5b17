#pragma once

#include "engine/assets/Operation.h"
#include "startup/launch/HotUpdateDll.h"

namespace orrin {

/// One step of the launch stage. One that fails says so in the dialog, and is never done.
class IGameLaunchStep : NonCopyable {
public:
    virtual ~IGameLaunchStep() = default;

    bool IsDone() const { return m_IsDone; }
    virtual void Begin() = 0;
    virtual void Update() {}
    /// When the stage is left, begun or not.
    virtual void Clear() = 0;

protected:
    bool m_IsDone = false;
};

/// Hands the forms' addresses to the UI framework.
class LaunchStepUIAddress final : public IGameLaunchStep {
public:
    void Begin() override;
    void Clear() override { m_LoadHandle.Release(); }

private:
    LoadHandle<TextAsset> m_LoadHandle;
};

class LaunchStepLoadDll final : public IGameLaunchStep {
public:
    void Begin() override;
    void Clear() override;

private:
    LoadHandle<HotUpdateAssemblys> m_Handle;
};

class LaunchStepPreLoading final : public IGameLaunchStep {
public:
    void Begin() override;
    void Update() override;
    /// Keeps the objects, so they hear `Exit` again when a later pass is left before this step.
    void Clear() override;

private:
    std::vector<std::shared_ptr<IPreLoading>> m_PreLoadings;
};

} // namespace orrin
