/*
 * Holds the one list of vendors that the senders share, and passes initialisation, events, player
 * ids and consent on to it. Calls go through `ForEachVendor`, which guards each vendor separately,
 * while the search for an instance id task reads the list directly. Attaching only appends, so a
 * vendor must be attached before `Initialize` to be initialised by it, and it gets no event that
 * was sent earlier.
 */
#include "analytics/base/BrisleBaseEventSender.h"

#include "analytics/base/ADInfoHelper.h"
#include "analytics/base/UniformLogger.h"
#include "engine/base/Names.h"

namespace orrin::QVR::Brisle::Module::Base {
namespace {

constexpr UniformLogger k_Log("BrisleBaseEventSender");

constexpr std::pair<std::string_view, QVRADVendorType> k_ConsentNames[] = {
    {"APPSFLYER_SDK", QVRADVendorType::AppsFlyer},
    {"GOOGLE_ANALYTICS_SDK", QVRADVendorType::Firebase},
    {"FACEBOOK_ANALYTICS_SDK", QVRADVendorType::Facebook},
};

using Vendors = std::vector<std::shared_ptr<QVRADVendor>>;

Vendors& TheVendors() {
    static Immortal<Vendors> eventSenders;
    return *eventSenders;
}

template <class Call>
void ForEachVendor(Call call) {
    // The loop runs over a copy of the list, so a vendor that attaches or detaches others during
    // its call does not invalidate the iteration, and each vendor stays alive until the loop ends.
    for (const std::shared_ptr<QVRADVendor>& vendor : Vendors(TheVendors())) {
        RunGuarded([&] { call(*vendor); });
    }
}

} // namespace

void BrisleBaseEventSender::UnInitialize() {
    TheVendors().clear();
}

void BrisleBaseEventSender::Initialize(const std::string& gameId, bool fullInitialize) const {
    k_Log.Info("BrisleSDK Initialize");
    // The result is dropped on purpose: the call makes sure that the pseudo user key exists before
    // a vendor starts.
    ADInfoHelper::GetBrisleLifeCycle();
    k_Log.Info("BrisleSDK Initialize lifeCycle");
    ForEachVendor([&](QVRADVendor& vendor) {
        // The debug flag goes in before `Initialize`, so that it already holds while the vendor
        // sets itself up.
        vendor.SetIsDebug(_isDebug);
        vendor.Initialize(gameId, fullInitialize);
    });
}

void BrisleBaseEventSender::AttachVendor(std::shared_ptr<QVRADVendor> eventSender) {
    if (!eventSender) {
        return k_Log.Warn("BrisleSDK AttachVendor eventSender is null");
    }
    k_Log.Info("BrisleSDK AttachVendor {0}", EnumName(eventSender->VendorType()));
    TheVendors().push_back(std::move(eventSender));
}

void BrisleBaseEventSender::NotifyVendorIfNeeded(const QVRPlayer& player) {
    ForEachVendor([&player](QVRADVendor& vendor) {
        if (auto* keeper = dynamic_cast<QVRADVendorForAWS*>(&vendor)) {
            // A player without an id sets an empty one, which replaces the id of the player
            // before.
            keeper->SetUserId(player.userId.value_or(""));
        }
    });
}

// The logger's flag is shared and changes at once; the vendors see the new value only at the next
// `Initialize`.
void BrisleBaseEventSender::SetIsDebug(bool debug) {
    _isDebug = debug;
    UniformLogger::SetIsDebug(debug);
}

void BrisleBaseEventSender::SendEvent(const std::string& name, const EventParams& customParams) {
    k_Log.Info("BrisleSDK LogEvent {}", name);
    // The parameters are built anew inside the call, so no vendor sees what another did to its
    // copy.
    ForEachVendor([&](QVRADVendor& vendor) { vendor.SendEvent(name, GeneralSendParam(customParams)); });
}

EventParams BrisleBaseEventSender::GeneralSendParam(EventParams customParams) {
    customParams["brisle_pseudo_key"] = ADInfoHelper::GetBrisleLifeCycle();
    return customParams;
}

bool BrisleBaseEventSender::IsCustomEvent(std::string_view eventName) {
    return !StandardEventName::IsStandardEvent(eventName) && !SecondEventName::IsSecondEvent(eventName) &&
           !MarketResearchEventName::IsMarketResearchEvent(eventName);
}

void BrisleBaseEventSender::SetQVRUserConsent(const std::optional<std::string>& userRegion,
                                              std::span<const std::string> agree,
                                              std::span<const std::string> disagree) {
    k_Log.Info("BrisleSDK SetQVRUserConsent");
    const UserConsent consent{userRegion, generateVendorTypes(agree), generateVendorTypes(disagree)};
    ForEachVendor([&consent](QVRADVendor& vendor) { vendor.SetUserConsent(consent); });
}

std::vector<QVRADVendorType> BrisleBaseEventSender::generateVendorTypes(std::span<const std::string> types) {
    std::vector<QVRADVendorType> vendorTypes;
    for (const std::string& type : types) {
        // Names must match exactly. The result keeps the order and any duplicates of the input.
        for (const auto& [name, vendorType] : k_ConsentNames) {
            if (type == name) {
                vendorTypes.push_back(vendorType);
            }
        }
    }
    return vendorTypes;
}

std::shared_ptr<IOptionInfoTask> BrisleBaseEventSender::GetOptionInfoTaskInstance() {
    for (const std::shared_ptr<QVRADVendor>& vendor : TheVendors()) {
        // The cast shares ownership with the list, so the task outlives a later `UnInitialize`
        // while the caller holds it.
        if (auto task = std::dynamic_pointer_cast<IOptionInfoTask>(vendor)) {
            k_Log.Info("var task = eventSender as IOptionInfoTask task != null");
            return task;
        }
    }
    return nullptr;
}

} // namespace orrin::QVR::Brisle::Module::Base
