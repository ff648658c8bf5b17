/*
 * Turns game happenings into named events and hands them to the shared vendor list, with the
 * player's id added on the way. `SendGeneralEvents` is the sign-in path: it sets the player, tells
 * the vendors, and then lets each `Notify` method decide from its arguments, the platform or local
 * storage whether its event is due. Events that may go out once per installation pass through
 * `SendOnce`, which keeps a flag and an attempt count in storage. The minimum system versions must
 * be set before `SendGeneralEvents` for that sign-in to use them.
 */
#include "analytics/base/BrisleGeneralEventSenderImpl.h"

#include "analytics/base/BrisleUtils.h"
#include "analytics/base/DateTimeHelper.h"
#include "analytics/base/LocalStorage.h"
#include "analytics/base/UniformLogger.h"
#include "engine/base/app/Application.h"

namespace orrin::QVR::Brisle::Module::Base {
namespace {

using Sender = BrisleGeneralEventSenderImpl;

constexpr UniformLogger k_Log("BrisleGeneralEventSenderImpl");
// The time stamp of the last launch event is stored under this key. With another key,
// installations would count as never launched and send the event again.
constexpr std::string_view k_LaunchDateKey = "qvr.ad.sdk.primary.launch.date";
// Days counted with the first login as day 1, so 2 is the day after it. Each entry gets storage
// keys of its own, and day 2 has its own check and event name.
constexpr int dayRetentions[] = {2, 3, 4, 5, 6, 7, 14, 30, 60, 90, 120, 150, 180};

bool RunsOn(PlatformKind platform) {
    return Application::device().platform == platform;
}

} // namespace

// The id is written into the caller's own map before the fan-out, so a map that is used again
// still carries it.
void Sender::SendEvent(const std::string& name, EventParams& customParams) {
    AddUserIdIfNeed(customParams);
    BrisleBaseEventSender::SendEvent(name, customParams);
}

void Sender::SetQVRUserConsent(const std::optional<std::string>& userRegion, std::span<const std::string> agree,
                               std::span<const std::string> disagree) {
    k_Log.Info("BrisleSDK SetQVRUserConsent");
    BrisleBaseEventSender::SetQVRUserConsent(userRegion, agree, disagree);
}

// The number is stored on every platform, but the name only on Android, where 10 gives
// "ANDROID_10_AND_ABOVE". An empty name later keeps the event from being sent.
void Sender::ExposeFromAndroidVersion(int32_t version) {
    requireAndroidVersion = version;
    if (RunsOn(PlatformKind::Android)) {
        _requireVersionName = fmt::format("ANDROID_{0}_AND_ABOVE", version);
    }
}

void Sender::ExposeFromiOSVersion(int32_t version) {
    requireiOSVersion = version;
    if (RunsOn(PlatformKind::IPhone)) {
        _requireVersionName = fmt::format("IOS_{0}_AND_ABOVE", version);
    }
}

void Sender::SendLevelUp(const std::string& character, int64_t level) {
    k_Log.Info("BrisleSDK SendLevelUp");
    // The braced map is a temporary, so this picks the rvalue overload of the interface, which
    // forwards to the override above. The other `Send` methods here rely on the same route.
    SendEvent("qvr_level_up", {{"qvr_level_up_character", character}, {"qvr_level_up_level", level}});
}

void Sender::SendTutorialBegin() {
    k_Log.Info("BrisleSDK SendTutorialBegin");
    SendEvent("qvr_tutorial_begin");
}

void Sender::SendTutorialComplete(const std::string& content, const std::string& contentId, bool success) {
    k_Log.Info("BrisleSDK SendTutorialComplete");
    // Success travels as the text "1" or "0", not as a boolean.
    SendEvent("qvr_tutorial_complete", {{"qvr_tutorial_complete_content", content},
                                        {"qvr_tutorial_complete_content_id", contentId},
                                        {"qvr_tutorial_complete_success", success ? "1" : "0"}});
}

void Sender::SendJoinGroup(const std::string& groupId) {
    k_Log.Info("BrisleSDK SendJoinGroup");
    SendEvent("qvr_join_group", {{"qvr_join_group_group_id", groupId}});
}

void Sender::SendEarnVirtualCurrency(const std::string& currencyName, double value) {
    k_Log.Info("BrisleSDK SendEarnVirtualCurrency");
    SendEvent("qvr_earn_virtual_currency",
              {{"qvr_earn_virtual_currency_currencyname", currencyName}, {"qvr_earn_virtual_currency_value", value}});
}

void Sender::SendSpendVirtualCurrency(const std::string& content, const std::string& contentId,
                                      const std::string& contentType, double value, const std::string& itemName) {
    k_Log.Info("BrisleSDK SendSpendVirtualCurrency");
    SendEvent("qvr_spend_virtual_currency", {{"qvr_spend_virtual_currency_content", content},
                                             {"qvr_spend_virtual_currency_content_id", contentId},
                                             {"qvr_spend_virtual_currency_content_type", contentType},
                                             {"qvr_spend_virtual_currency_value", value},
                                             {"qvr_spend_virtual_currency_item_name", itemName}});
}

// The order matters: the player is set first because the events below take their id from it, and
// the vendors that keep an id learn it before the first event reaches them.
void Sender::SendGeneralEvents(QVRPlayer player, const std::string& loginType, bool isNewestUser) {
    SetPlayer(player);
    BrisleBaseEventSender::NotifyVendorIfNeeded(player);
    NotifySignUp(loginType, isNewestUser);
    NotifyLaunchIfNeed();
    NotifyFirstLoginedOrDayTwoRetensionIfNeed();
    NotifyOSVersionAboveIfNeed();
    NotifyCompleteRegistrationIfNeed(loginType);
}

void Sender::SendAFPurchase(const std::string& contentId, const std::string& currency, const std::string& revenue,
                            const std::string& quantity, const std::string& transactionId) {
    k_Log.Info("BrisleSDK SendAFPurchase");
    // All five values travel as text; `currency` goes out under "qvr_af_purchase_currency_value",
    // and the revenue under a key of its own.
    SendEvent("af_purchase", {{"qvr_af_purchase_currency_content_id", contentId},
                              {"qvr_af_purchase_currency_value", currency},
                              {"qvr_af_purchase_revenue", revenue},
                              {"qvr_af_purchase_quantity", quantity},
                              {"qvr_af_purchase_transaction_id", transactionId}});
}

void Sender::AddUserIdIfNeed(EventParams& customParams) const {
    // An unknown or empty id leaves the map as it was; a known one replaces any "userid" that the
    // caller put there.
    if (const std::optional<std::string> id = userId(); id && !id->empty()) {
        customParams["userid"] = *id;
    }
}

EventParams Sender::UserIdAnd(const EventParams& others) const {
    EventParams all;
    AddUserIdIfNeed(all);
    all.insert(others.begin(), others.end());
    return all;
}

// Nothing is stored here, so each call with `isNewestUser` set sends the event again. An empty
// login type is reported as "guest".
void Sender::NotifySignUp(const std::string& loginType, bool isNewestUser) {
    if (!isNewestUser) {
        return k_Log.Info("NotifySignUp is not newest user");
    }
    k_Log.Info("NotifySignUp is newest user");
    SendEvent("SIGN_UP", UserIdAnd({{"method", loginType.empty() ? "guest" : loginType}}));
}

void Sender::NotifyLaunchIfNeed() {
    const int64_t lastLaunch = LocalStorage::ReadLong(k_LaunchDateKey);
    const bool isAnotherDay = DateTimeHelper::DoesExceedOneNaturalDay(lastLaunch);
    k_Log.Info("AD-OnLaunch cacheLaunchDate:{0}", lastLaunch);
    k_Log.Info("AD-OnLaunch DoesExceedOneNaturalDay:{0}", isAnotherDay ? "True" : "False");
    // A stored 0 means that no launch was recorded, so the first launch is sent whatever the day
    // check says.
    if (lastLaunch != 0 && !isAnotherDay) {
        return;
    }
    // The date is written before the event is sent, because the instance id may arrive later; a
    // second sign-in in between then finds today's date and sends nothing.
    LocalStorage::WriteLong(k_LaunchDateKey, DateTimeHelper::GetNowTimeStamp());
    k_Log.Info("AD-OnLaunch");

    // The callback may run after this method has returned. It therefore owns its parameters, and
    // it keeps `this`, which relies on the sender never being destroyed. It is mutable because it
    // adds the instance id to its own map.
    auto send = [this, customParams = UserIdAnd({})](const IAppAnalyticsClient::InstanceId& instance) mutable {
        if (instance.hasSucceeded && !instance.text.empty()) {
            k_Log.Info("task.IsCompleted id：{}", instance.text);
            customParams["ga4f_aiid"] = instance.text;
        }
        SendEvent("APP_LAUNCH", customParams);
    };
    if (const std::shared_ptr<IOptionInfoTask> task = BrisleBaseEventSender::GetOptionInfoTaskInstance()) {
        task->GetFirebaseAnalyticsInstanceId(std::move(send));
    } else {
        // With no vendor to ask, the event goes out at once with a default instance.
        send({});
    }
}

void Sender::NotifyFirstLoginedOrDayTwoRetensionIfNeed() {
    const int64_t firstLogin = BrisleUtils::ReadFirstLogin();
    k_Log.Info("[Day_Retension] cacheFirstLoginedDate:{0}", firstLogin);
    // The first sign-in only records its time; retention events can start from a later one.
    if (firstLogin == 0) {
        k_Log.Info("[Day_Retension] no first login time");
        return LocalStorage::WriteLong(BrisleUtils::k_FirstLoginKey, DateTimeHelper::GetNowTimeStamp());
    }
    for (const int day : dayRetentions) {
        k_Log.Info("[Day_Retension] begin day {0} retension", day);
        // Every day in the list is tested at each sign-in, and `SendOnce` stops a repeat on the
        // same day. A milestone on which nobody signs in is not made up for later.
        if (day == 2 ? DateTimeHelper::IsMorrow(firstLogin) : DateTimeHelper::IsNthDay(firstLogin, day)) {
            day == 2 ? NotifyDayTwoRetension() : NotifyDayRetension(day);
            k_Log.Info("[Day_Retension] is day {0} retension", day);
        } else {
            k_Log.Info("[Day_Retension] no day {0} retension", day);
        }
    }
}

void Sender::NotifyDayTwoRetension() {
    SendOnce("qvr.ad.sdk.primary.ad.day.two.retension.flag", "qvr.ad.sdk.primary.ad.day.two.retension.times",
             "AD-OnDayTwoRetension", "DAY2_RETENTION", {});
}

// For day 7 the flag is "qvr.ad.sdk.primary.ad.day.7.retension.flag" and the parameter is
// "DAY7_RETENTION". The key texts are stored on devices, so changing one would make a sent event
// look unsent.
void Sender::NotifyDayRetension(int day) {
    // The braces are part of the name; the vendors take the real one from the parameter.
    SendOnce(fmt::format("qvr.ad.sdk.primary.ad.day.{0}.retension.flag", day),
             fmt::format("qvr.ad.sdk.primary.ad.day.{0}.retension.times", day), "AD-OnDayRetension - {dayN}",
             "DAY{0}_RETENTION", UserIdAnd({{"dayn_retention", fmt::format("DAY{}_RETENTION", day)}}));
}

void Sender::NotifyOSVersionAboveIfNeed() {
    const bool isTooOld =
        (RunsOn(PlatformKind::Android) && !BrisleUtils::IsAndroidOSVersionAbove(requireAndroidVersion)) ||
        (RunsOn(PlatformKind::IPhone) && !BrisleUtils::IsIOSOSVersionAbove(requireiOSVersion));
    // The name is empty until a minimum is set for the running platform, so other platforms stop
    // here. The flag key holds no version: once the event is sent, raising the minimum does not
    // send it again.
    if (!isTooOld && !_requireVersionName.empty()) {
        SendOnce("qvr.ad.sdk.primary.ad.os.version.above", "qvr.ad.sdk.primary.ad.os.version.above.times",
                 "AD-OnOSVersionAbove", StandardEventName::PlatformVersionAbove,
                 UserIdAnd({{"platform", _requireVersionName}}));
    }
}

void Sender::NotifyCompleteRegistrationIfNeed(const std::string& loginType) {
    SendOnce("qvr.ad.sdk.primary.ad.complete_registion", "qvr.ad.sdk.primary.ad.complete_registion.times",
             "BrisleSDK SendCompleteRegistration", "qvr_complete_registration",
             {{"qvr_complete_registration_method", loginType}});
}

void Sender::SendOnce(const std::string& flagKey, const std::string& timesKey, std::string_view note,
                      const std::string& name, EventParams customParams) {
    BrisleUtils::TryNotifyEvent(flagKey, timesKey, [&] {
        k_Log.Info("{}", note);
        SendEvent(name, customParams);
        // It counts as sent whatever the vendors made of it, so the flag is set after the first
        // attempt that does not throw.
        return true;
    });
}

} // namespace orrin::QVR::Brisle::Module::Base
