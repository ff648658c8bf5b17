/*
 * Sets up the analytics sender with its Firebase and AppsFlyer vendors and turns game events into
 * calls on it. `InitAD` runs from `OnSDKInitialized`, once the SDK's configuration can be read.
 * Story, tutorial, battle and PVP events go through `Send` with one parameter each, while
 * `SendCustomEvent` takes a whole map and adds the user's id. The remaining methods use the
 * sender's predefined events.
 */
#include "analytics/base/BrisleSDK.h"
#include "analytics/vendors/QVRADVendorAppsflyer.h"
#include "analytics/vendors/QVRADVendorFirebase.h"
#include "core/app/AppSettings.h"
#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"
#include "platform/SDKWrapper.h"
#include "platform/sdk/PlatformServices.h"
#include "startup/versions/HotfixUtil.h"

namespace orrin {
namespace {

namespace Brisle = QVR::Brisle::Module;
using Brisle::Base::BrisleSDK::GeneralEventSender;

constexpr int32_t k_FirstExposedAndroidVersion = 6;
constexpr int32_t k_FirstExposediOSVersion = 10;

// Goes straight to the sender, so these events do not get the "userid" that `SendCustomEvent`
// adds.
void Send(const std::string& name, const std::string& parameter, Brisle::Base::EventValue value) {
    GeneralEventSender().SendEvent(name, {{parameter, std::move(value)}});
}

} // namespace

void SDKWrapper::InitAD() {
    Brisle::Base::IBrisleGeneralEventSender& sender = GeneralEventSender();
    // Any earlier set-up is undone first; versions, vendors and the debug flag are then all given
    // before `Initialize`.
    sender.UnInitialize();
    sender.ExposeFromAndroidVersion(k_FirstExposedAndroidVersion);
    sender.ExposeFromiOSVersion(k_FirstExposediOSVersion);
    sender.AttachVendor(std::make_shared<Brisle::FirebaseVendor::QVRADVendorFirebase>());

    const AppSettings& settings = AppSettings::Instance();
    const auto attribution =
        std::make_shared<Brisle::AppsflyerVendor::QVRADVendorAppsflyer>(settings.attributionKey, settings.storeId);
    // The search is case-sensitive and matches anywhere in the name: "MY_TEST_1" turns debugging
    // on, "Test" does not.
    const bool isDebug = HotfixUtil::GetChannelName().find("TEST") != std::string::npos;
    LOG::INFO(Format("isBrisleSDKDebug:{0}", isDebug));
    sender.SetIsDebug(isDebug);
    // The vendor has a debug flag of its own, set before the sender receives it.
    attribution->SetIsDebug(isDebug);
    sender.AttachVendor(attribution);

    // Needs the entry object that `InitOfficial` created.
    sender.Initialize(Deref(PlatformServices::tamrin()).Configuration().GameId);
    Console::Info("Init Brisle");
}

void SDKWrapper::SendCustomEvent(const std::string& eventName, EventParams& extraParams) {
    // While the id is unset the event is dropped, not queued.
    if (const std::optional<std::string> userId = GetUserId()) {
        // A "userid" already in the map wins over the current one. The caller's map is changed, so
        // one that is reused without clearing would carry the old id into the next event.
        extraParams.try_emplace("userid", *userId);
        GeneralEventSender().SendEvent(eventName, extraParams);
    }
}

void SDKWrapper::OnTiggerSectionStory(int32_t section) {
    // The chapter goes out as text, "3" for section 3, whereas `OnSkipStory` passes the integer 3
    // under the same parameter name.
    Send("Story", "chapter", std::to_string(section));
}

void SDKWrapper::OnSkipStory(int32_t section) {
    Send("Story_Skip", "chapter", section);
}

void SDKWrapper::SendTutorialStep(int32_t id) {
    Send("Tutorial", "step", id);
}

void SDKWrapper::OnSkipTutorial(int32_t index) {
    Send("Tutorial_Skip", "step", index);
}

// The four battle events share the parameter "mission", which lets a start be matched with its
// outcome; the PVP events do the same with "opponent".
void SDKWrapper::OnBattleStart(const std::string& levelStr) {
    Send("Battle_Start", "mission", levelStr);
}

void SDKWrapper::OnBattleWin(const std::string& levelStr) {
    Send("Battle_Win", "mission", levelStr);
}

void SDKWrapper::OnBattleLose(const std::string& levelStr) {
    Send("Battle_Lose", "mission", levelStr);
}

void SDKWrapper::OnBattleExit(const std::string& levelStr) {
    Send("Battle_Exit", "mission", levelStr);
}

void SDKWrapper::OnPVPStart(const std::string& targetUserId) {
    Send("PVP_Start", "opponent", targetUserId);
}

void SDKWrapper::OnPVPWin(const std::string& targetUserId) {
    Send("PVP_Win", "opponent", targetUserId);
}

void SDKWrapper::OnPVPLose(const std::string& targetUserId) {
    Send("PVP_Lose", "opponent", targetUserId);
}

void SDKWrapper::OnPVPExit(const std::string& targetUserId) {
    Send("PVP_Exit", "opponent", targetUserId);
}

void SDKWrapper::AFTutorialBegin() {
    LOG::INFO("AFTutorialBegin!");
    GeneralEventSender().SendTutorialBegin();
}

void SDKWrapper::AFTutorialCompletion(const std::string& content, const std::string& contentId, bool success) {
    LOG::INFO("AFTutorialCompletion!");
    GeneralEventSender().SendTutorialComplete(content, contentId, success);
}

void SDKWrapper::AFJoinGroup(const std::string& groupId) {
    LOG::INFO("AFJoinGroup!" + groupId);
    // An empty id is logged and no event is sent.
    if (groupId.empty()) {
        LOG::ERROR("AFJoinGroup: groupId is null or empty!");
        return;
    }
    GeneralEventSender().SendJoinGroup(groupId);
}

void SDKWrapper::OnLevelUp(const std::string& playerId, int64_t level) {
    LOG::INFO(Format("OnLevelUp!{0}", level));
    GeneralEventSender().SendLevelUp(playerId, level);
}

void SDKWrapper::EarnVirtualCurrency(const std::string& name, double amount) {
    GeneralEventSender().SendEarnVirtualCurrency(name, amount);
}

void SDKWrapper::SpendVirtualCurrency(const std::string& content, const std::string& id, const std::string& type,
                                      double value, const std::string& itemName) {
    GeneralEventSender().SendSpendVirtualCurrency(content, id, type, value, itemName);
}

} // namespace orrin
