/*
 * Turns game events into calls on the app-analytics client and passes the player's consent to it.
 * Initialize starts a dependency check; when that succeeds, its callback sets the shared flag,
 * hands over a waiting consent decision, replays the queued events and then turns collection on.
 * SendEvent queues events while the flag is false. After that it looks the name up in a table that
 * can rename, reshape or stop the event, and sends a name it does not find unchanged, with its
 * values as text. Each vendor object keeps its own consent, while the flag and the queue belong to
 * the whole process.
 */
#include "analytics/vendors/QVRADVendorFirebase.h"

#include "analytics/vendors/EventTracker.h"
#include "engine/base/Names.h"

namespace orrin::QVR::Brisle::Module::FirebaseVendor {
namespace {

using namespace Base;
using Client = IAppAnalyticsClient;

constexpr UniformLogger k_Log("ADVendorFirebase");
constexpr UniformLogger k_TrackerLog("AppAnalyticsTracker");
constexpr std::string_view k_SendNote = "Firebase-Vendor-Impl track send second event:";
// The bound keeps the queue from growing without end when the dependency check never succeeds. The
// earliest events are kept: with 1000 waiting, the 1001st is dropped.
constexpr size_t k_MaxWaitingEvents = 1000;

// PushEventTrackerWhenFirebaseInitIfNeed unpacks this by position, so the two names there must
// follow the number and order of the fields here.
struct Service {
    bool _isFirebaseInitialized = false;
    std::vector<std::pair<std::string, EventParams>> eventTrackerListWhenFirebaseNotInit;
};

Service& TheService() {
    static Immortal<Service> service;
    return *service;
}

bool GetFirebaseInitStatus() {
    k_Log.Info("Firebase-Vendor-Impl GetFirebaseInitStatus {0}",
               TheService()._isFirebaseInitialized ? "True" : "False");
    return TheService()._isFirebaseInitialized;
}

void KeepOnlyMethod(EventParams& customParams) {
    // The new set is built from the old one before it replaces it. Indexing adds a missing
    // "method" with a default value, so the key is there in either case.
    customParams = {{"method", customParams["method"]}};
}

void AddCurrency(EventParams& customParams) {
    customParams["currency"] = "USD";
}

EventTrackerTable MakeTrackers() {
    // An entry with a nameParam and no eventName takes its name from that parameter, which is also
    // discarded so that it does not go out again as a value.
    EventTrackerTable trackers = {
        {"SIGN_UP", {.eventName = "SIGN_UP", .prepare = KeepOnlyMethod}},
        {"APP_LAUNCH", {"APP_LAUNCH"}},
        {"DAY2_RETENTION", {"DAY2_RETENTION"}},
        {"DAY{0}_RETENTION", {.discardParamsName = {k_RetentionNameParam}, .nameParam = k_RetentionNameParam}},
        {StandardEventName::PlatformVersionAbove,
         {.discardParamsName = {k_PlatformNameParam}, .nameParam = k_PlatformNameParam}},
        {"qvr_tutorial_begin", {"tutorial_begin"}},
        {"qvr_tutorial_complete",
         {.eventName = "tutorial_complete",
          .discardParamsName = {"qvr_tutorial_complete_content", "qvr_tutorial_complete_success",
                                "qvr_tutorial_complete_content_id"}}},
        {"qvr_spend_virtual_currency",
         {.eventName = "spend_virtual_currency",
          .mapParamsName = {{"qvr_spend_virtual_currency_content", "virtual_currency_name"},
                            {"qvr_spend_virtual_currency_item_name", "item_name"},
                            {"qvr_spend_virtual_currency_value", "value"}},
          .discardParamsName = {"qvr_spend_virtual_currency_content_id", "qvr_spend_virtual_currency_content_type"},
          .prepare = AddCurrency}},
        {"qvr_earn_virtual_currency",
         {.eventName = "earn_virtual_currency",
          .mapParamsName = {{"qvr_earn_virtual_currency_currencyname", "virtual_currency_name"},
                            {"qvr_earn_virtual_currency_value", "value"}},
          .prepare = AddCurrency}},
        {"qvr_level_up", {"level_up", {{"qvr_level_up_character", "character"}, {"qvr_level_up_level", "level"}}}},
        {"qvr_unlock_achievement",
         {"unlock_achievement", {{"qvr_unlock_achievement_achievement_id", "achievement_id"}}}},
    };
    // None of those above tells the service who the player is.
    for (auto& [name, tracker] : trackers) {
        tracker.discardParamsName.insert(tracker.discardParamsName.end(), {"userid", "char_id"});
    }

    // Entered after the loop, so only "userid" is discarded here; "char_id" is not on this list.
    trackers["qvr_join_group"] = {"join_group", {{"qvr_join_group_group_id", "group_id"}}, {"userid"}};
    for (const char* unsent : {"qvr_purchase", "qvr_complete_registration", "qvr_ad_click", "qvr_ad_impression",
                               "qvr_create_group", "qvr_create_role", "af_purchase", "Market_Research_Sign_Up"}) {
        // The empty entry is what stops the event. Without one, SendEvent would treat the name as
        // unknown and TrackInternal would send it.
        trackers[unsent] = {};
    }
    for (const std::string_view name : k_GameEvents) {
        // Assignment replaces an entry that already has this name, so a name in both places loses
        // its renames and discards.
        trackers[name] = {name};
    }
    return trackers;
}

Client::Parameter GenerateParameter(std::string_view key, const EventValue& value) {
    const auto convert = [key]<class T>(const T& held) -> Client::Parameter {
        if constexpr (std::is_same_v<T, std::monostate>) {
            // An empty value loses its key as well. GenerateParameters still adds the blank
            // parameter, so its list has one entry for each parameter that is not discarded.
            return {};
        } else {
            return {std::string(key), held};
        }
    };
    return std::visit(convert, value);
}

std::vector<Client::Parameter> GenerateParameters(const EventTracker& tracker, const EventParams& customParams) {
    std::vector<Client::Parameter> parameters;
    for (const auto& [key, value] : customParams) {
        // Discards are matched against the game's own key, before it is renamed. In
        // "qvr_spend_virtual_currency", "qvr_spend_virtual_currency_value" goes out as "value",
        // while "qvr_spend_virtual_currency_content_id" is left out.
        if (tracker.Discards(key)) {
            k_TrackerLog.Info("Firebase-Vendor-Impl track send second event discard params:{0}:{1}", key,
                              ToText(value));
        } else {
            k_TrackerLog.Info("{}{}:{}", k_SendNote, key, ToText(value));
            parameters.push_back(GenerateParameter(tracker.MapPlatformKey(key), value));
        }
    }
    return parameters;
}

void Track(const EventTracker& tracker, EventParams customParams) {
    if (tracker.sendsNothing()) {
        return k_TrackerLog.Info("firebase-Vendor-Impl track send nothing");
    }
    // This has to come first, because the name, the log and the parameters are all made from what
    // it leaves. It changes this function's own copy.
    if (tracker.prepare) {
        tracker.prepare(customParams);
    }
    // Without a name nothing is sent. A discarded name parameter can still be read here, since it
    // is only left out later, in GenerateParameters.
    if (const std::optional<std::string> name = tracker.NameOf(customParams, k_TrackerLog, "Firebase")) {
        k_TrackerLog.Info("{}{}", k_SendNote, *name);
        tracker.PrintCustomParams(customParams, k_TrackerLog, k_SendNote);
        AnalyticsServices::appAnalytics().LogEvent(*name, GenerateParameters(tracker, customParams));
    }
}

void TrackInternal(const std::string& name, const EventParams& extraInfos) {
    k_Log.Info("Firebase-Vendor-Impl send custom event from internal:{}", name);
    std::vector<Client::Parameter> parameters;
    for (const auto& [key, value] : extraInfos) {
        k_Log.Info("Firebase-Vendor-Impl send custom event:{0} param, {1}:{2}", name, key, ToText(value));
        // Values go out as text here, whereas events from the table keep the type they hold.
        parameters.push_back({key, ToText(value)});
    }
    AnalyticsServices::appAnalytics().LogEvent(name, parameters);
}

void HoldBack(const std::string& name, EventParams customParams) {
    k_Log.Info("Firebase-Vendor-Impl SendEvent isFirebaseInitialized == false");
    auto& waiting = TheService().eventTrackerListWhenFirebaseNotInit;
    if (name.empty()) {
        k_Log.Info("Firebase-Vendor-Impl SendEvent name isNullOrEmpty");
    } else if (waiting.size() < k_MaxWaitingEvents) {
        waiting.emplace_back(name, std::move(customParams));
    }
}

std::string JoinNames(const std::vector<QVRADVendorType>& types) {
    std::string names;
    for (const QVRADVendorType type : types) {
        names += (names.empty() ? "" : "-") + EnumName(type);
    }
    return names;
}

} // namespace

void QVRADVendorFirebase::Initialize(const std::string&, bool fullyInitialize) {
    k_Log.Info("{}", fullyInitialize ? "Firebase-Vendor-Impl FullyInitialize" : "Firebase-Vendor-Impl PartInitialize");
    // The flag is shared, so once one vendor object has passed the check, another skips it.
    if (GetFirebaseInitStatus()) {
        return FinishInitializing(fullyInitialize);
    }
    // The callback holds a shared_ptr that keeps this object alive until the check answers;
    // shared_from_this throws if no shared_ptr owns it. The flag is set before FinishInitializing
    // runs, so consent granted there can go out at once. After a failed check the flag is false,
    // and a later Initialize checks again.
    AnalyticsServices::appAnalytics().CheckDependencies(
        [self = shared_from_this(), fullyInitialize](Client::DependencyStatus status) {
            self->OnDependenciesChecked(status);
            self->FinishInitializing(fullyInitialize);
        });
}

void QVRADVendorFirebase::SetUserConsent(const UserConsent& consent) {
    k_Log.Info("Firebase-Vendor-Impl consent user {} {} {}", consent.userRegion.value_or(""), JoinNames(consent.agree),
               JoinNames(consent.disagree));
    if (!consent.isInEu()) {
        k_Log.Info("{}", consent.userRegion ? "Firebase-Vendor-Impl  consent user region != eu"
                                            : "Firebase-Vendor-Impl  consent user region == null");
        return EnableConsent();
    }
    k_Log.Info("Firebase-Vendor-Impl  consent user region == eu");
    if (consent.Agrees(VendorType())) {
        k_Log.Info("Firebase-Vendor-Impl  consent agree contains firebase");
        EnableConsent();
    }
    // This is tested apart from the agreement above. With the service in neither list the earlier
    // choice stands; with it in both, the refusal is applied last and holds.
    if (consent.Disagrees(VendorType())) {
        k_Log.Info("Firebase-Vendor-Impl  consent not contains firebase");
        DisableConsent();
    }
}

void QVRADVendorFirebase::SendEvent(const std::string& name, EventParams customParams) {
    static const Immortal<EventTrackerTable> eventTrackers(MakeTrackers());
    // Tested before the lookup, so a held event keeps its original name and parameters and takes
    // the normal path when it is replayed.
    if (!TheService()._isFirebaseInitialized) {
        HoldBack(name, std::move(customParams));
    } else if (const auto tracker = eventTrackers->find(name); tracker != eventTrackers->end()) {
        k_Log.Info("Firebase-Vendor-Impl event track SendEvent {}", name);
        Track(tracker->second, std::move(customParams));
    } else {
        k_Log.Info("Firebase-Vendor-Impl else SendEvent");
        TrackInternal(name, customParams);
    }
}

void QVRADVendorFirebase::GetFirebaseAnalyticsInstanceId(std::function<void(const Client::InstanceId&)> continuation) {
    if (!continuation) {
        return;
    }
    // This is the vendor's own choice, which may not have reached the client yet. A refusal is
    // still reported as a success, so callers must expect an empty id with it.
    if (consentEnable) {
        k_Log.Info("GetFirebaseAnalyticsInstanceId");
        AnalyticsServices::appAnalytics().RequestInstanceId(std::move(continuation));
    } else {
        continuation({.hasSucceeded = true});
    }
}

void QVRADVendorFirebase::OnDependenciesChecked(Client::DependencyStatus status) {
    const bool isAvailable = status == Client::DependencyStatus::Available;
    if (isAvailable) {
        // The instance has to exist before the status is set, because setting it can send consent
        // and queued events through the client straight away.
        AnalyticsServices::appAnalytics().CreateDefaultInstance();
        k_Log.Info("resolve all Firebase dependencies: {0}", EnumName(status));
    } else {
        k_Log.Info("Could not resolve all Firebase dependencies: {0}", EnumName(status));
    }
    SetFirebaseInitStatus(isAvailable);
}

void QVRADVendorFirebase::SetFirebaseInitStatus(bool status) {
    TheService()._isFirebaseInitialized = status;
    // Consent goes before the queue, so that the replayed events are sent under the player's
    // decision.
    SetFirebaseUserConsentIfNeeded();
    PushEventTrackerWhenFirebaseInitIfNeed();
}

void QVRADVendorFirebase::FinishInitializing(bool fullyInitialize) {
    AnalyticsServices::appAnalytics().SetCollectionEnabled(true);
    if (fullyInitialize) {
        // A full initialisation grants consent by itself; a partial one leaves the decision to
        // SetUserConsent.
        EnableConsent();
    }
}

void QVRADVendorFirebase::PushEventTrackerWhenFirebaseInitIfNeed() {
    auto& [isInitialized, waiting] = TheService();
    if (isInitialized && !waiting.empty()) {
        k_Log.Info("Firebase-Vendor-Impl PushEventTrackerWhenFirebaseInit");
        // The queue is emptied before the replay, so the loop runs over a list that SendEvent
        // cannot change. Events go out in the order they came.
        for (auto& [name, customParams] : std::exchange(waiting, {})) {
            SendEvent(name, std::move(customParams));
        }
    }
}

void QVRADVendorFirebase::EnableConsent() {
    k_Log.Info("Firebase enable user consent");
    consentEnable = consentEnableDidSet = true;
    SetFirebaseUserConsentIfNeeded();
}

void QVRADVendorFirebase::DisableConsent() {
    k_Log.Info("Firebase disable user consent");
    consentEnable = false;
    consentEnableDidSet = true;
    SetFirebaseUserConsentIfNeeded();
}

void QVRADVendorFirebase::SetFirebaseUserConsentIfNeeded() {
    if (!TheService()._isFirebaseInitialized) {
        return k_Log.Info("Firebase-Vendor-Impl SetFirebaseUserConsentIfNeeded not init");
    }
    // Reading the mark also clears it, so a decision is passed on once. The check above must come
    // first: a refusal made before initialisation returns there with its mark still set, and goes
    // out when SetFirebaseInitStatus calls again.
    if (!std::exchange(consentEnableDidSet, false)) {
        return k_Log.Info("Firebase-Vendor-Impl SetFirebaseUserConsentIfNeeded not set");
    }
    k_Log.Info("Firebase-Vendor-Impl SetFirebaseUserConsentIfNeeded Go");
    k_Log.Info("Firebase-Vendor-Impl SetFirebaseUserConsentIfNeeded {}", consentEnable ? "enable" : "disable");

    using Kind = Client::ConsentKind;
    const Client::Consent consents[] = {{Kind::AnalyticsStorage, consentEnable},
                                        {Kind::AdStorage, consentEnable},
                                        {Kind::AdPersonalization, consentEnable},
                                        {Kind::AdUserData, consentEnable}};
    AnalyticsServices::appAnalytics().SetConsent(consents);
}

} // namespace orrin::QVR::Brisle::Module::FirebaseVendor
