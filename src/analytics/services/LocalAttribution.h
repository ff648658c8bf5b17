#pragma once

#include "analytics/services/AnalyticsServices.h"
#include "analytics/services/CallRecord.h"
#include "engine/base/app/DeferredCalls.h"

namespace orrin {

/// An install-attribution client that only records its calls, though never the developer key. The public fields
/// make it lose its events or take its time over them.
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
    void SendEvent(std::string_view name, const Values& values) override;

    CallRecord record{"Attribution"};
    bool losesEvents = false;
    /// At 0 an event is recorded at once.
    int delayFrames = 0;

private:
    DeferredCalls m_Events;
};

} // namespace orrin
