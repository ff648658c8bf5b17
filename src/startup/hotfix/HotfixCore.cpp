/*
 * Runs the hot-fix state machine as one stage of the program: entry creates DLCManager and the
 * machine and starts it at CheckMaintenance, each update drives it, and leaving releases the
 * machine but not DLCManager.
 */
#include "startup/hotfix/HotfixCore.h"

#include "platform/SDKManager.h"
#include "startup/download/DLCManager.h"
#include "startup/hotfix/HotFixFSM.h"
#include "startup/versions/HotfixUtil.h"

namespace orrin {

void HotfixCore::OnEnter() {
    SDKManager::Instance().SendCustomEvent("HotfixCore_OnEnter");
    // Only what this pass installs is recorded once the module has passed.
    HotfixUtil::DropHeldVersionFile();
    DLCManager::Instance().Create();
    HotFixFSM::Instance().Create();
    HotFixFSM::Instance().ChangeStatus(HotFixFSM::StatusType::CheckMaintenance);
}

void HotfixCore::OnUpdate() {
    HotFixFSM::Instance().Update();
}

void HotfixCore::OnExit() {
    SDKManager::Instance().SendCustomEvent("HotfixCore_OnExit");
    HotFixFSM::Instance().Release();
}

} // namespace orrin
