#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include <tsl/ordered_map.h>

#include "engine/base/Prelude.h"

namespace orrin {

/// The client of an app-analytics service. Its continuations run on the main thread, in a later frame.
class IAppAnalyticsClient {
public:
    enum class DependencyStatus { Available, Missing, SwitchedOff, Broken };
    enum class ConsentKind { AnalyticsStorage, AdStorage, AdPersonalization, AdUserData };

    struct Consent {
        ConsentKind kind;
        bool isGranted;
    };

    struct Parameter {
        std::string name;
        std::variant<std::string, int64_t, double> value;
    };

    struct InstanceId {
        bool hasSucceeded = false;
        std::string text;
    };

    virtual ~IAppAnalyticsClient() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    virtual void CreateDefaultInstance() = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetConsent(std::span<const Consent> consents) = 0;
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
    virtual void RequestInstanceId(std::function<void(const InstanceId&)> continuation) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

/// The client of an install-attribution service. No call has a result.
class IAttributionClient {
public:
    using Values = tsl::ordered_map<std::string, std::string>;

    virtual ~IAttributionClient() = default;

    virtual void Initialize(std::string_view devKey, std::string_view appId) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void WaitForTrackingAuthorization(int timeoutSeconds) = 0;
    virtual void SetConsentForNonGdprUser() = 0;
    virtual void SetConsentForGdprUser(bool allowsDataUsage, bool allowsAdsPersonalization) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
};

/// The two clients that the analytics events go to: the local ones, unless a studio installs its own before the first
/// stage. Main thread only.
namespace AnalyticsServices {

IAppAnalyticsClient& appAnalytics();
void SetAppAnalytics(std::shared_ptr<IAppAnalyticsClient> client);

IAttributionClient& attribution();
void SetAttribution(std::shared_ptr<IAttributionClient> client);

} // namespace AnalyticsServices

} // namespace orrin
