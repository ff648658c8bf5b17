#include "core/io/FileUtils.h"

#include "engine/base/Application.h"
#include "engine/base/Files.h"

namespace orrin::FileUtils {

std::string GetCachePath(std::string_view path) {
    return Paths::Join(Application::folders().persistent, path);
}

} // namespace orrin::FileUtils
