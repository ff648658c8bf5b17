#pragma once

#include <memory>
#include <string>

#include "core/app/SingletonObj.h"

namespace orrin {

class HotFixStatusBase;

/// The content update, step by step: maintenance, a forced package update and, when there is a newer version, the
/// catalogue and the changed bundles. At its end it asks for the launch stage.
class HotFixFSM : public SingletonObj<HotFixFSM> {
public:
    /// `CheckNotice` and `GameLaunch` have no state object.
    enum class StatusType : int32_t {
        None,
        CheckFirstUpdateZip,
        CheckMaintenance,
        CheckForceUpdatePackage,
        CheckUpdatePackage,
        CheckNotice,
        CheckCatalogZip,
        CheckHotfix,
        GameLaunch,
    };

    enum class PanelType : int32_t {
        HotfixAlertPanel = 1,
        FirstUpdateAlertPanel,
        MaintenancePanel,
        ForceUpdatePackage,
        UpdatePackage,
    };

    static constexpr int64_t KB = 1024;
    static constexpr int64_t MB = 1024 * KB;
    static constexpr int64_t GB = 1024 * MB;

    void Init();
    /// A state may change on as it is entered, so several can pass in one call.
    void ChangeStatus(StatusType targetType);
    void Update();
    /// Reaches only the first-update state.
    void SendOperate(int32_t operateType);

    StatusType GetCurStatusType() const { return m_CurStatusType; }
    /// Empty without a state.
    std::string GetCurTip() const;
    bool CanShowProgress() const { return true; }
    float GetCurProgress() const { return 0; }

private:
    void OnCreate() override { Init(); }
    void OnRelease() override;

    void Replace(const std::shared_ptr<HotFixStatusBase>& status);

    /// Always called through a copy, since a state replaces itself.
    std::shared_ptr<HotFixStatusBase> m_CurrentStatus;
    StatusType m_CurStatusType = StatusType::None;
};

} // namespace orrin
