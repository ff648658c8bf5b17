#pragma once

#include <optional>
#include <vector>

#include "analytics/base/EventParams.h"
#include "analytics/services/AnalyticsServices.h"

namespace orrin::QVR::Brisle::Module::Base {

enum class QVRADVendorType : int32_t { Facebook, Firebase, AppsFlyer, AWS, TikTok };

/// What the player has answered in the agreements.
struct UserConsent {
    bool isInEu() const;
    bool Agrees(QVRADVendorType type) const;
    bool Disagrees(QVRADVendorType type) const;

    std::optional<std::string> userRegion;
    std::vector<QVRADVendorType> agree;
    std::vector<QVRADVendorType> disagree;
};

/// Delivers the layer's events to one outside service, under that service's own names.
class QVRADVendor {
public:
    virtual ~QVRADVendor() = default;

    virtual QVRADVendorType VendorType() const = 0;
    /// Without `fullyInitialize` it waits for the player's consent.
    virtual void Initialize(const std::string& gameId, bool fullyInitialize) = 0;
    virtual void SetUserConsent(const UserConsent& consent) = 0;
    virtual void SendEvent(const std::string& name, EventParams customParams) = 0;
    virtual void SetIsDebug(bool debug) = 0;
};

/// A vendor that is told the player's id at each sign-in.
class QVRADVendorForAWS : public QVRADVendor {
public:
    virtual void SetUserId(const std::string& userId) = 0;
};

/// A vendor that knows the app-analytics service's id of this installation.
class IOptionInfoTask {
public:
    virtual void GetFirebaseAnalyticsInstanceId(
        std::function<void(const IAppAnalyticsClient::InstanceId&)> continuation) = 0;

protected:
    ~IOptionInfoTask() = default;
};

} // namespace orrin::QVR::Brisle::Module::Base
