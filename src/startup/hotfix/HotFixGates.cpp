/*
 * Gates that run in a row from `OnEnter`: maintenance, forced package update, then an optional
 * update that passes straight on to the catalogue. A gate that holds the player shows a screen and
 * makes no change of state, so the machine stays where it is.
 */
#include "startup/hotfix/HotFixGates.h"

#include "core/logging/LOG.h"
#include "core/util/Util.h"
#include "platform/SDKUtil.h"
#include "startup/screens/DialogController.h"
#include "startup/screens/HotFixTexts.h"
#include "startup/screens/MaintenanceController.h"
#include "startup/versions/HotfixUtil.h"

namespace orrin {
namespace {

void LeaveForStore() {
    const std::string url = SDKManager::Instance().GetStoreUrl();
    LOG::INFO(url);
    // Without a store address the game keeps running, as quitting would leave the player nowhere
    // to go.
    if (!url.empty()) {
        Util::OpenURL(url);
        Application::Quit();
    }
}

} // namespace

void HotFixStatusCheckMaintenance::OnEnter() {
    LOG::INFO("hotfix_检查维护状态");
    const SDKManager& sdk = SDKManager::Instance();
    std::string title;
    std::string message;
    std::string bundleUrl;
    int64_t timeLeft = 0;
    SDKManager::Texts whiteUids;
    // Wrapped because the maintenance screen holds on to it and may call it after this state has
    // been left.
    const auto goOn = WhileCurrent([] { ChangeTo(StatusType::CheckForceUpdatePackage); });
    // Closure is tested before maintenance, and its screen gets no callback to go on with. A
    // white-listed player falls through to the maintenance test, which checks the list again.
    if (sdk.GetServerClosedInfo(title, message, whiteUids) && !SDKUtil::InWhiteList(whiteUids)) {
        ServerClosedController::Instance().Show(title, message);
    } else if (sdk.GetMaintenance(title, message, bundleUrl, timeLeft, whiteUids) && !SDKUtil::InWhiteList(whiteUids)) {
        MaintenanceController::Instance().Show(goOn);
    } else {
        goOn();
    }
}

void HotFixStatusCheckForceUpdatePackage::OnEnter() {
    SendEvent("Hotfix_CheckForceUpdatePackage");
    LOG::INFO("hotfix_检查是否需要强制换包");
    if (HotfixUtil::IsCompulsoryUpdatePackage()) {
        DialogController::Instance().Show(PreGameText("Update"), SDKManager::Instance().GetForceUpdateMessage(),
                                          PreGameText("Confirm"), LeaveForStore);
    } else {
        ChangeTo(StatusType::CheckUpdatePackage);
    }
}

void HotFixStatusCheckUpdatePackage::OnEnter() {
    SendEvent("Hotfix_CheckUpdatePackage");
    ChangeTo(StatusType::CheckCatalogZip);
}

} // namespace orrin
