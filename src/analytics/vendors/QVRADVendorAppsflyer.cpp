#include "analytics/vendors/QVRADVendorAppsflyer.h"

#include "analytics/vendors/EventTracker.h"
#include "engine/base/json/Json.h"

namespace orrin::QVR::Brisle::Module::AppsflyerVendor {
namespace {

using namespace Base;
using AnalyticsServices::attribution;

constexpr UniformLogger k_Log("ADVendorAppsflyer");
constexpr UniformLogger k_TrackerLog("AttributionTracker");
constexpr int k_AuthorizationSeconds = 120;

EventTrackerTable MakeTrackers() {
    EventTrackerTable trackers = {
        {"SIGN_UP", {.eventName = "SIGN_UP", .note = "Appsflyer-Vendor-Impl track send second event: sign up"}},
        {"APP_LAUNCH", {"APP_LAUNCH"}},
        {"DAY2_RETENTION", {"DAY2_RETENTION"}},
        {"DAY{0}_RETENTION", {.discardParamsName = {k_RetentionNameParam}, .nameParam = k_RetentionNameParam}},
        {StandardEventName::PlatformVersionAbove,
         {.discardParamsName = {k_PlatformNameParam},
          .nameParam = k_PlatformNameParam,
          .note = "appsflyer-Vendor-Impl track send second event:platform above"}},
        {"qvr_tutorial_begin", {"tutorial_begin"}},
        {"qvr_tutorial_complete",
         {.eventName = "af_tutorial_completion",
          .mapParamsName = {{"qvr_tutorial_complete_content_id", "af_tutorial_id"},
                            {"qvr_tutorial_complete_content", "af_content"},
                            {"qvr_tutorial_complete_success", "af_success"}},
          .discardParamsName = {"char_id"}}},
        {"qvr_join_group", {"join_group", {{"qvr_join_group_group_id", "group_id"}}}},
        {"qvr_complete_registration",
         {"af_complete_registration", {{"qvr_complete_registration_method", "af_registration_method"}}}},
        {"af_purchase",
         {.eventName = "Purchase",
          .mapParamsName = {{"qvr_af_purchase_currency_content_id", "af_content_id"},
                            {"qvr_af_purchase_quantity", "af_quantity"},
                            {"qvr_af_purchase_currency_value", "af_currency"},
                            {"qvr_af_purchase_revenue", "af_revenue"},
                            {"qvr_af_purchase_transaction_id", "af_transaction_id"}},
          .discardParamsName = {"char_id"}}},
        {"Market_Research_Sign_Up",
         {.eventName = "SIGN_UP", .note = "send event:Market_Research_Sign_Up to appsflyer"}},
    };
    for (const char* unsent :
         {"qvr_spend_virtual_currency", "qvr_earn_virtual_currency", "qvr_level_up", "qvr_unlock_achievement",
          "qvr_purchase", "qvr_ad_click", "qvr_ad_impression", "qvr_create_group", "qvr_create_role", "Tutorial"}) {
        trackers[unsent] = {};
    }
    for (const std::string_view unsent : k_GameEvents) {
        trackers[unsent] = {};
    }
    return trackers;
}

IAttributionClient::Values GenerateParameters(const EventTracker& tracker, const EventParams& customParams) {
    IAttributionClient::Values values;
    for (const auto& [key, value] : customParams) {
        const std::string text = ToText(value);
        k_TrackerLog.Info("Appsflyer-Vendor-Impl GenerateParameters event:{0}:{1}", key, text);
        if (tracker.Discards(key)) {
            k_TrackerLog.Info("Appsflyer-Vendor-Impl GenerateParameters discard params:{0}:{1}", key, text);
            continue;
        }
        const std::string serviceKey(tracker.MapPlatformKey(key));
        k_TrackerLog.Info("Appsflyer-Vendor-Impl MapParamsName{}:{}:{}", serviceKey == key ? "(not map)" : "", key,
                          serviceKey);
        values[serviceKey] = text;
    }
    return values;
}

void TrackKnown(const EventTracker& tracker, const EventParams& customParams) {
    if (tracker.sendsNothing()) {
        return k_TrackerLog.Info(" no need to send");
    }
    if (const std::optional<std::string> name = tracker.NameOf(customParams, k_TrackerLog, "appsflyer")) {
        if (tracker.note.empty()) {
            k_TrackerLog.Info("Appsflyer-Vendor-Impl track send second event: {0}", *name);
        } else {
            k_TrackerLog.Info("{}", tracker.note);
        }
        tracker.PrintCustomParams(customParams, k_TrackerLog, "Appsflyer-Vendor-Impl print params event:");
        attribution().SendEvent(*name, GenerateParameters(tracker, customParams));
    }
}

void Track(const std::string& name, const EventParams& extraInfos) {
    k_Log.Info("Appsflyer-Vendor-Impl send custom event:{}", name);
    IAttributionClient::Values values;
    for (const auto& [key, value] : extraInfos) {
        k_Log.Info("Appsflyer-Vendor-Impl send custom event:{0}, {1}:{2}", name, key, values[key] = ToText(value));
    }
    attribution().SendEvent(name, values);
}

std::string CustomerUserIdOf(std::string_view gameId) {
    JsonWriter json;
    json.BeginObject();
    json.Key("g_id");
    json.Text(gameId);
    json.EndObject();
    return json.text();
}

void StartOnce() {
    static bool appsflyerEnable = false;
    if (!std::exchange(appsflyerEnable, true)) {
        attribution().Start();
    }
}

} // namespace

void QVRADVendorAppsflyer::Initialize(const std::string& gameId, bool fullyInitialize) {
    k_Log.Info("{}", fullyInitialize ? "Appsflyer-Vendor-Impl Init" : "Appsflyer-Vendor-Impl PartyInitialize");
    attribution().Initialize(devKey, appID);
    const std::string customerUserId = CustomerUserIdOf(gameId);
    k_Log.Info("Appsflyer-Vendor-Impl CustomerUserId:{}", customerUserId);
    attribution().SetCustomerUserId(customerUserId);
    attribution().WaitForTrackingAuthorization(k_AuthorizationSeconds);
    if (fullyInitialize) {
        StartSDKWithNonGDPR();
    }
}

void QVRADVendorAppsflyer::SetUserConsent(const UserConsent& consent) {
    if (!consent.userRegion) {
        k_Log.Info("appsflyer-Vendor-Impl consent user non gdpr");
    }
    if (!consent.isInEu()) {
        return StartSDKWithNonGDPR();
    }
    k_Log.Info("appsflyer-Vendor-Impl consent  region eu");
    if (consent.Agrees(QVRADVendorType::Firebase)) {
        k_Log.Info("appsflyer-Vendor-Impl consent contain firebase");
        StartWithGDPRUseWithConsent(true);
    }
    if (consent.Disagrees(QVRADVendorType::Firebase)) {
        k_Log.Info("appsflyer-Vendor-Impl consent disagree contain firebase");
        StartWithGDPRUseWithConsent(false);
    }
}

void QVRADVendorAppsflyer::SendEvent(const std::string& name, EventParams customParams) {
    static const Immortal<EventTrackerTable> eventTrackers(MakeTrackers());
    if (const auto tracker = eventTrackers->find(name); tracker != eventTrackers->end()) {
        k_Log.Info("Appsflyer-Vendor-Impl event tracker contain {} and send", name);
        TrackKnown(tracker->second, customParams);
    } else {
        k_Log.Info("Appsflyer-Vendor-Impl event tracker not contain {} and send", name);
        Track(name, customParams);
    }
}

void QVRADVendorAppsflyer::SetIsDebug(bool shouldEnable) {
    attribution().SetIsDebug(shouldEnable);
}

void QVRADVendorAppsflyer::StartSDKWithNonGDPR() {
    attribution().SetConsentForNonGdprUser();
    StartOnce();
}

void QVRADVendorAppsflyer::StartWithGDPRUseWithConsent(bool consentData) {
    attribution().SetConsentForGdprUser(consentData, consentData);
    StartOnce();
}

} // namespace orrin::QVR::Brisle::Module::AppsflyerVendor
