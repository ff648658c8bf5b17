#pragma once

#include "analytics/services/AnalyticsServices.h"
#include "analytics/services/CallRecord.h"
#include "engine/base/app/DeferredCalls.h"

namespace orrin {

/// An app-analytics client that only records its calls. The public fields make it fail or take its time.
class LocalAppAnalytics final : public IAppAnalyticsClient {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> continuation) override;
    void CreateDefaultInstance() override { record.Add("CreateDefaultInstance"); }
    void SetCollectionEnabled(bool isEnabled) override { record.Add("SetCollectionEnabled", isEnabled); }
    void SetConsent(std::span<const Consent> consents) override;
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;
    void RequestInstanceId(std::function<void(const InstanceId&)> continuation) override;
    void SetUserId(std::string_view userId) override { record.Add("SetUserId", userId); }

    CallRecord record{"AppAnalytics"};
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    InstanceId instanceId{true, "local-instance"};
    int delayFrames = 0;

private:
    DeferredCalls m_Answers;
};

} // namespace orrin
