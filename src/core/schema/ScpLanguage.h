#pragma once

#include <optional>
#include <string>

#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// One localized text, looked up by a text key.
struct ScpLanguage {
    static void Describe(TypeBuilder<ScpLanguage>& type);

    std::optional<std::string> Value;
};

} // namespace orrin
