#pragma once

#include <fmt/format.h>

#include "engine/base/app/Console.h"

namespace orrin::QVR::Brisle::Module::Base {

/// Writes "[tag]:message" to the console, but only in debug mode.
class UniformLogger {
public:
    static void SetIsDebug(bool debug) { isDebug = debug; }

    constexpr explicit UniformLogger(std::string_view tag) : m_Tag(tag) {}

    template <class... Args>
    void Info(fmt::format_string<const Args&...> format, const Args&... args) const {
        Write(Console::Info, format, fmt::make_format_args(args...));
    }
    void Warn(std::string_view message) const { Write(Console::Warning, "{}", fmt::make_format_args(message)); }
    void Error(std::string_view message) const { Write(Console::Error, "{}", fmt::make_format_args(message)); }

    std::string FormatMessage(std::string_view message) const { return fmt::format("[{}]:{}", m_Tag, message); }

private:
    void Write(void (*print)(std::string_view, const Object*), fmt::string_view format, fmt::format_args args) const {
        if (isDebug) {
            print(FormatMessage(fmt::vformat(format, args)), nullptr);
        }
    }

    static inline bool isDebug = false;

    std::string_view m_Tag;
};

} // namespace orrin::QVR::Brisle::Module::Base
