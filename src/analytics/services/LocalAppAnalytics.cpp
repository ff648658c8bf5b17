#include "analytics/services/LocalAppAnalytics.h"

#include "engine/base/Names.h"

namespace orrin {

void LocalAppAnalytics::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
    record.Add("CheckDependencies");
    m_Answers.Post(std::bind_front(std::move(continuation), dependencyStatus), delayFrames);
}

void LocalAppAnalytics::SetConsent(std::span<const Consent> consents) {
    record.Add("SetConsent", [consents](JsonWriter& writer) {
        writer.BeginObject();
        for (const Consent& consent : consents) {
            writer.Key(EnumeratorName(consent.kind));
            writer.Bool(consent.isGranted);
        }
        writer.EndObject();
    });
}

void LocalAppAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    record.Add("LogEvent", name, [parameters](JsonWriter& writer) {
        writer.BeginObject();
        for (const Parameter& parameter : parameters) {
            writer.Key(parameter.name);
            std::visit([&writer](const auto& value) { CallRecord::Write(writer, value); }, parameter.value);
        }
        writer.EndObject();
    });
}

void LocalAppAnalytics::RequestInstanceId(std::function<void(const InstanceId&)> continuation) {
    record.Add("RequestInstanceId");
    m_Answers.Post(std::bind_front(std::move(continuation), instanceId), delayFrames);
}

} // namespace orrin
