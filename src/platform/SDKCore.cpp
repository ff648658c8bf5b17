/*
 * Runs the stage that brings up the platform services. Entering creates and initialises them,
 * shows the loading bar and starts a task that checks once a frame whether the runtime data is
 * done. The task then fills the bar and asks for the next stage. Leaving stops both the task and
 * the bar.
 */
#include "platform/SDKCore.h"

#include "core/app/Core.h"
#include "core/loop/CoroutineTool.h"
#include "core/settings/LanguageController.h"
#include "platform/SDKManager.h"
#include "startup/download/PlayAssetCustomInPackRuntimeData.h"
#include "startup/screens/EnterGameLoadingProgerss.h"
#include "startup/screens/HotFixTexts.h"
#include "startup/versions/VersionMgr.h"

namespace orrin {
namespace {

Task WaitTwoFrame() {
    // Data that is already done lets the task pass without waiting a frame.
    while (!PlayAssetCustomInPackRuntimeData::Instance().isDone()) {
        co_await NextFrame();
    }
    SDKManager::Instance().SendCustomEvent("SDKCore_CustomInPackRuntime_Finish");
    // The task ends here; the stage change is left to the callback handed over with the progress.
    EnterGameLoadingProgerss::Instance().SetProgress(1, [] { Core::SetCurStep(CoreType::HotFix); });
}

} // namespace

void SDKCore::OnEnter() {
    VersionMgr::InitVersion();
    PlayAssetCustomInPackRuntimeData::Instance().Create();
    LanguageController::Instance().Create();
    SDKManager::Instance().Create();

    SDKManager::Instance().Init();
    PlayAssetCustomInPackRuntimeData::Instance().Init();

    EnterGameLoadingProgerss::Instance().SetEnable(true);
    EnterGameLoadingProgerss::Instance().SetTip(PreGameText("GetSDKConfig"));
    m_Waiting = CoroutineTool::Instance().StartCoroutine(CoroutineID::Default, WaitTwoFrame());
}

void SDKCore::OnExit() {
    // A re-login can come before the notice, and the next entry starts a task of its own.
    m_Waiting.Stop();
    SDKManager::Instance().SendCustomEvent("SDKCore_OnExit");
    EnterGameLoadingProgerss::Instance().Stop();
}

} // namespace orrin
