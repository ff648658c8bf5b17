#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Prelude.h"

namespace orrin {

struct QVRError {
    bool IsNone() const { return code.empty(); }
    /// What is logged and passed on to the module.
    const std::string& GetReadableUniqueCode() const { return code; }

    std::string code;
};

using QVRAction = std::function<void()>;
using QVRCompletion = std::function<void(const QVRError& error)>;
/// Shows one of the SDK's notices, and runs `onConfirmed`, if there is one, when the player has confirmed it.
using QVRShowNotice = std::function<void(QVRAction onConfirmed)>;

enum class QVRThemeStyle : int32_t { None, YellowG, SlateGrey };

/// The base of what the SDK offers and of what it calls back.
class QVRInterface : NonCopyable {
public:
    virtual ~QVRInterface() = default;
};

} // namespace orrin
