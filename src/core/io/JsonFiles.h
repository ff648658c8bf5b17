#pragma once

#include <fmt/format.h>

#include "core/io/FileUtils.h"
#include "engine/base/app/Console.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin::FileUtils {

/// The record in a file of the persistent folder. Nothing for a file that is missing or empty, and, with an error on
/// the console, for one that does not parse.
template <class T>
std::optional<T> ReadJsonLocal(std::string_view path) {
    try {
        return FromJson<T>(ReadTextLocal(path).value_or(""));
    } catch (const FormatError& error) {
        Console::Error(fmt::format("解析Json失败Path:{} Error:{}", GetCachePath(path), error.what()));
        return std::nullopt;
    }
}

} // namespace orrin::FileUtils
