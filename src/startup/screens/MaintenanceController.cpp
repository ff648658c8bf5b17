/*
 * Runs two dialogs on one form: a maintenance notice with a countdown, and a notice of closed
 * servers without countdown or refresh button. Showing the first subscribes to the config-loaded
 * event and refreshes it. While a notice is in force, a refresh restarts the countdown, whose end
 * downloads the config again, and the load event leads to the next refresh. Once no notice is
 * left, the dialog closes and control passes to the stored callback or the hot-fix machine.
 */
#include "startup/screens/MaintenanceController.h"

#include <chrono>

#include "core/events/EventManager.h"
#include "core/loop/CoroutineTool.h"
#include "core/util/Util.h"
#include "engine/base/strings/Format.h"
#include "platform/SDKManager.h"
#include "startup/hotfix/HotFixFSM.h"
#include "startup/screens/HotFixTexts.h"

namespace orrin {
namespace {

enum Widget { Title, Content, RefreshButton, DiscordButton, Time, UserId, TimeContent };

} // namespace

void MaintenanceDialog::Bind() {
    dialogObj = PreGameForm("Main/UIRoot/RootCanvas/CanvasLayer/SDK/UIMaintenanceDialogForm");
    for (const Widget label : {Title, Content, Time, UserId}) {
        dialogObj.SetText(label, "");
    }
    dialogObj.SetButton(DiscordButton, "", OnClickDiscord);
}

void MaintenanceDialog::SetTexts(const std::string& title, const std::string& message) const {
    dialogObj.SetText(Title, title);
    dialogObj.SetText(Content, message);
}

void MaintenanceDialog::OnClickDiscord() {
    if (const std::string url = SDKManager::Instance().GetSocialUrl(); !url.empty()) {
        Util::OpenURL(url);
    }
}

void MaintenanceController::OnCreate() {
    Bind();
    dialogObj.SetShown(TimeContent, true);
    dialogObj.SetButton(RefreshButton, PreGameText("Refresh"), RefreshData);
}

void MaintenanceController::Show(std::function<void()> callback) {
    // Stored before the refresh, which may find no notice and run it within this call.
    m_Callback = std::move(callback);
    if (dialogObj) {
        // Has to precede RefreshUI, which may call Close: subscribing after that would leave a
        // closed dialog listening.
        EventManager::Instance().Subscribe(this, StaticEventID::SDK_PrimaryConfigLoadSuccess);
        dialogObj.SetShown(true);
        RefreshUI();
    }
}

void MaintenanceController::Close() {
    EventManager::Instance().Unsubscribe(this, StaticEventID::SDK_PrimaryConfigLoadSuccess);
    m_Coroutine.Stop();
    dialogObj.SetShown(false);
}

void MaintenanceController::RefreshUI() {
    // The old countdown has to stop before GetMaintenance writes m_TimeLeft, or two coroutines
    // would count the same field down.
    m_Coroutine.Stop();
    std::string title;
    std::string message;
    std::string bundleUrl;
    SDKManager::Texts whiteUids;
    if (SDKManager::Instance().GetMaintenance(title, message, bundleUrl, m_TimeLeft, whiteUids)) {
        SetTexts(title, message);
        if (m_TimeLeft > 0) {
            m_Coroutine = CoroutineTool::Instance().StartCoroutine(CoroutineID::Default, CountDown());
        } else {
            dialogObj.SetText(Time, FormatTime(0));
        }
        return;
    }
    Close();
    // Runs after Close, so a callback that shows the dialog again does not have it closed behind
    // its back. The copy keeps the running function alive if that Show replaces m_Callback.
    if (const std::function<void()> callback = m_Callback) {
        callback();
    } else {
        HotFixFSM::Instance().ChangeStatus(HotFixFSM::StatusType::CheckForceUpdatePackage);
    }
}

Task MaintenanceController::CountDown() {
    // Zero is shown for a second too: from 2 it shows 2, 1 and 0, and fetches after three seconds.
    for (; m_TimeLeft >= 0; --m_TimeLeft) {
        dialogObj.SetText(Time, FormatTime(m_TimeLeft));
        co_await Seconds{1};
    }
    RefreshData();
}

void MaintenanceController::RefreshData() {
    SDKManager::Instance().DownloadConfig();
}

std::string MaintenanceController::FormatTime(int64_t seconds) {
    const std::chrono::seconds span(seconds);
    const auto days = std::chrono::duration_cast<std::chrono::days>(span);
    // Whole days are taken out first, so the hours stay below 24: 93784 seconds give 1 day, 2
    // hours, 3 minutes and 4 seconds. With 3661 seconds there are no days, and the shorter text
    // gets 1, 1 and 1.
    const std::chrono::hh_mm_ss rest(span - days);
    if (days.count() == 0) {
        return Format(PreGameText("MaintenanceTimeEx"), rest.hours().count(), rest.minutes().count(),
                      rest.seconds().count());
    }
    return Format(PreGameText("MaintenanceTime"), days.count(), rest.hours().count(), rest.minutes().count(),
                  rest.seconds().count());
}

bool MaintenanceController::OnEvent(uint32_t nEventID, EventContextBase*) {
    if (nEventID == StaticEventID::SDK_PrimaryConfigLoadSuccess) {
        RefreshUI();
    }
    return true;
}

void ServerClosedController::OnCreate() {
    Bind();
    dialogObj.SetShown(TimeContent, false);
    dialogObj.SetShown(RefreshButton, false);
}

void ServerClosedController::Show(const std::string& title, const std::string& message) {
    dialogObj.SetShown(true);
    RefreshUI(title, message);
}

} // namespace orrin
