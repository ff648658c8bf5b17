#pragma once

#include "analytics/services/AnalyticsServices.h"
#include "analytics/services/CallRecord.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

/// An install-attribution client that only records its calls, though never the developer key.
class LocalAttribution final : public IAttributionClient {
public:
    void Initialize(std::string_view, std::string_view) override { record.Add("Initialize"); }
    void SetCustomerUserId(std::string_view id) override { record.Add("SetCustomerUserId", id); }
    void WaitForTrackingAuthorization(int timeoutSeconds) override {
        record.Add("WaitForTrackingAuthorization", timeoutSeconds);
    }
    void SetConsentForNonGdprUser() override { record.Add("SetConsentForNonGdprUser"); }
    void SetConsentForGdprUser(bool allowsDataUsage, bool allowsAdsPersonalization) override {
        record.Add("SetConsentForGdprUser", allowsDataUsage, allowsAdsPersonalization);
    }
    void Start() override { record.Add("Start"); }
    void SetIsDebug(bool isDebug) override { record.Add("SetIsDebug", isDebug); }

    void SendEvent(std::string_view name, const Values& values) override {
        record.Add("SendEvent", name, [&values](JsonWriter& writer) { Codec<Values>::Write(values, writer); });
    }

    CallRecord record{"Attribution"};
};

} // namespace orrin
