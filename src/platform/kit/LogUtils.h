#pragma once

#include <fmt/format.h>

#include "engine/base/app/Console.h"
#include "platform/sdk/QVRCommon.h"

/// Tagged lines on the console.
namespace orrin::LogUtils {

inline std::string FormatMessage(std::string_view tag, std::string_view message) {
    return fmt::format("##{}##{}", tag, message);
}

inline void Info(std::string_view tag, std::string_view message) {
    Console::Info(FormatMessage(tag, message));
}

inline void Info(std::string_view message) {
    Info("Quenlay", message);
}

inline void Warning(std::string_view tag, std::string_view message) {
    Console::Warning(FormatMessage(tag, message));
}

inline void Error(std::string_view tag, std::string_view message) {
    Console::Error(FormatMessage(tag, message));
}

inline void Error(std::string_view tag, const QVRError& error) {
    Error(tag, "error code:" + error.GetReadableUniqueCode());
}

inline void Exception(std::string_view tag, std::string_view message, const std::exception& exception) {
    Error(tag, message);
    Console::Exception(exception);
}

} // namespace orrin::LogUtils
