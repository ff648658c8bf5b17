#pragma once

#include "analytics/services/CallRecord.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {

/// A crash reporter that only records its calls.
class LocalCrashReporter final : public ICrashReporter {
public:
    void SetUserId(std::string_view userId) override {
        if (!losesCalls) {
            record.Add("SetUserId", userId);
        }
    }

    CallRecord record{"CrashReporter"};
    bool losesCalls = false;
};

} // namespace orrin
