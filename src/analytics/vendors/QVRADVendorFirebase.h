#pragma once

#include "analytics/base/QVRADVendor.h"

namespace orrin::QVR::Brisle::Module::FirebaseVendor {

/// The vendor of the app-analytics service. Events wait, the first thousand of them, until the service's client has
/// passed its dependency check; that and the queue are shared by all vendors of this class. Make it with `make_shared`.
class QVRADVendorFirebase final : public Base::QVRADVendor,
                                  public Base::IOptionInfoTask,
                                  public std::enable_shared_from_this<QVRADVendorFirebase> {
public:
    Base::QVRADVendorType VendorType() const override { return Base::QVRADVendorType::Firebase; }
    void Initialize(const std::string& gameId, bool fullyInitialize) override;
    /// Outside the EU it is granted whatever the answer.
    void SetUserConsent(const Base::UserConsent& consent) override;
    void SendEvent(const std::string& name, Base::EventParams customParams) override;
    void SetIsDebug(bool) override {}

    /// Without consent it answers at once, with an empty text.
    void GetFirebaseAnalyticsInstanceId(
        std::function<void(const IAppAnalyticsClient::InstanceId&)> continuation) override;

private:
    void OnDependenciesChecked(IAppAnalyticsClient::DependencyStatus status);
    void SetFirebaseInitStatus(bool status);
    void FinishInitializing(bool fullyInitialize);
    void PushEventTrackerWhenFirebaseInitIfNeed();

    void EnableConsent();
    void DisableConsent();
    void SetFirebaseUserConsentIfNeeded();

    bool consentEnable = false;
    /// A decision waits to be passed on.
    bool consentEnableDidSet = false;
};

} // namespace orrin::QVR::Brisle::Module::FirebaseVendor
