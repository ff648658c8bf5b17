/*
 * Runs the update as a chain of state objects, with at most one current. `ChangeStatus` makes the
 * object for a type and `Replace` leaves the old one before entering the new one. States call
 * `ChangeStatus` themselves, often from inside `Enter` or `Update`, so these methods must stand
 * being re-entered.
 */
#include "startup/hotfix/HotFixFSM.h"

#include "core/app/Core.h"
#include "core/loop/CoroutineTool.h"
#include "engine/assets/Downloads.h"
#include "startup/hotfix/HotFixGates.h"
#include "startup/hotfix/HotFixStatusCheckCatalog.h"
#include "startup/hotfix/HotFixStatusCheckFirstUpdateZip.h"
#include "startup/hotfix/HotFixStatusCheckHotFix.h"

namespace orrin {
namespace {

std::shared_ptr<HotFixStatusBase> MakeStatus(HotFixFSM::StatusType type) {
    using enum HotFixFSM::StatusType;
    switch (type) {
        case CheckFirstUpdateZip:
            return std::make_shared<HotFixStatusCheckFirstUpdateZip>();
        case CheckMaintenance:
            return std::make_shared<HotFixStatusCheckMaintenance>();
        case CheckForceUpdatePackage:
            return std::make_shared<HotFixStatusCheckForceUpdatePackage>();
        case CheckUpdatePackage:
            return std::make_shared<HotFixStatusCheckUpdatePackage>();
        case CheckCatalogZip:
            return std::make_shared<HotFixStatusCheckCatalog>();
        case CheckHotfix:
            return std::make_shared<HotFixStatusCheckHotFix>();
        default:
            // Types without an object leave the machine idle: `Update` and `SendOperate` then do
            // nothing.
            return nullptr;
    }
}

} // namespace

void HotFixFSM::Init() {
    Downloads::SetRecompressesBundles(false);
    m_CurStatusType = StatusType::None;
}

void HotFixFSM::OnRelease() {
    Replace(nullptr);
    CoroutineTool::Instance().StopAllCoroutines(CoroutineID::HotfixFSM);
}

void HotFixFSM::ChangeStatus(StatusType targetType) {
    // Set before `Replace`, because entering the state may call this method again, and the inner
    // call's type must remain. The check below uses `targetType` for the same reason: just the
    // call that asked for the launch sets the step.
    m_CurStatusType = targetType;
    Replace(MakeStatus(targetType));
    if (targetType == StatusType::GameLaunch) {
        Core::SetCurStep(CoreType::GameLaunch);
    }
}

void HotFixFSM::Replace(const std::shared_ptr<HotFixStatusBase>& status) {
    // The member changes before `Leave` runs. `old` keeps the former state alive to the end of
    // this call, as one of its own methods may be further up the stack.
    if (const std::shared_ptr<HotFixStatusBase> old = std::exchange(m_CurrentStatus, status)) {
        old->Leave();
    }
    if (status) {
        status->Enter();
    }
}

void HotFixFSM::Update() {
    if (const std::shared_ptr<HotFixStatusBase> status = m_CurrentStatus) {
        status->Update();
    }
}

void HotFixFSM::SendOperate(int32_t operateType) {
    if (const auto status = m_CurrentStatus; status && m_CurStatusType == StatusType::CheckFirstUpdateZip) {
        status->OnOperate(operateType);
    }
}

std::string HotFixFSM::GetCurTip() const {
    return m_CurrentStatus ? m_CurrentStatus->GetStatusTipStr() : "";
}

} // namespace orrin
