/*
 * Carries the shared life cycle of the states and their dialogs. `Enter` and `Leave` switch the
 * flag that `WhileCurrent` callbacks test.
 */
#include "startup/hotfix/HotFixStatusBase.h"

#include "platform/SDKManager.h"
#include "startup/screens/DialogController.h"
#include "startup/screens/EnterGameLoadingProgerss.h"
#include "startup/screens/HotFixTexts.h"

namespace orrin {

void HotFixStatusBase::Enter() {
    isDone = false;
    // Must precede `OnEnter`, which may already run such callbacks or leave the state again.
    m_IsCurrent = true;
    OnEnter();
}

void HotFixStatusBase::Leave() {
    // Cleared first, so that callbacks set off by `OnLeave` do nothing.
    m_IsCurrent = false;
    OnLeave();
    isDone = false;
}

void HotFixStatusBase::Offer(const std::string& content, const std::string& buttonKey, std::function<void()> action) {
    const auto onClick = [proceed = WhileCurrent(std::move(action))] {
        // Closed before the action runs, since the action may open a dialog of its own. It closes
        // even when the state is no longer current.
        DialogController::Instance().Close();
        proceed();
    };
    DialogController::Instance().Show(PreGameText("Update"), content, "", nullptr, PreGameText(buttonKey), onClick);
}

void HotFixStatusBase::OfferRetry(std::function<void()> retry) {
    Offer(PreGameText("DownloadFailed"), "Confirm", std::move(retry));
}

void HotFixStatusBase::ChangeTo(StatusType type) {
    HotFixFSM::Instance().ChangeStatus(type);
}

void HotFixStatusBase::ShowTip(const std::string& key) {
    EnterGameLoadingProgerss::Instance().SetTip(PreGameText(key));
}

void HotFixStatusBase::SendEvent(const std::string& name) {
    SDKManager::Instance().SendCustomEvent(name);
}

} // namespace orrin
