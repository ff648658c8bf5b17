#include "startup/hotfix/HotfixCore.h"

#include "platform/SDKManager.h"
#include "startup/download/DLCManager.h"
#include "startup/hotfix/HotFixFSM.h"

namespace orrin {

void HotfixCore::OnEnter() {
    SDKManager::Instance().SendCustomEvent("HotfixCore_OnEnter");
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
