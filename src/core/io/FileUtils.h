#pragma once

#include <string>
#include <string_view>

namespace orrin::FileUtils {

/// `path` below the persistent folder: that folder itself for an empty one, and an absolute one as it is. Any thread.
std::string GetCachePath(std::string_view path = {});

} // namespace orrin::FileUtils
