#pragma once

#include "platform/sdk/QVRCommon.h"

namespace orrin {

/// The base of the helpers that have one shared instance.
class BaseHelper : NonCopyable {
public:
    static constexpr const char* TAG = "BaseHelper";

    static std::string getErrorCode(const QVRError& error) { return error.GetReadableUniqueCode(); }

    virtual ~BaseHelper() = default;

    virtual void ResetGameId() { OnDestroy(); }
    /// Drops the shared instance; the next use makes another.
    virtual void OnDestroy() = 0;

protected:
    template <class Helper>
    static std::shared_ptr<Helper>& Shared() {
        static Immortal<std::shared_ptr<Helper>> instance;
        return *instance;
    }
};

} // namespace orrin
