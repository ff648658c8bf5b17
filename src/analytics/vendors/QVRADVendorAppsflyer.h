#pragma once

#include "analytics/base/QVRADVendor.h"

namespace orrin::QVR::Brisle::Module::AppsflyerVendor {

/// The vendor of the install-attribution service. Events go to its client at once, whether that has started or not; it
/// is started once in a process, at a full initialisation or by the first decision on consent.
class QVRADVendorAppsflyer final : public Base::QVRADVendor {
public:
    QVRADVendorAppsflyer(std::string developerKey, std::string storeId)
        : devKey(std::move(developerKey)), appID(std::move(storeId)) {}

    Base::QVRADVendorType VendorType() const override { return Base::QVRADVendorType::AppsFlyer; }
    void Initialize(const std::string& gameId, bool fullyInitialize) override;
    /// In the EU it follows the player's answer for the app-analytics service, not the one for this service.
    void SetUserConsent(const Base::UserConsent& consent) override;
    void SendEvent(const std::string& name, Base::EventParams customParams) override;
    void SetIsDebug(bool shouldEnable) override;

    static void StartSDKWithNonGDPR();
    static void StartWithGDPRUseWithConsent(bool consentData);

private:
    std::string devKey;
    std::string appID;
};

} // namespace orrin::QVR::Brisle::Module::AppsflyerVendor
