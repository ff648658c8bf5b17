#pragma once

#include <string>

#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// One icon.
struct ScpIcon {
    static void Describe(TypeBuilder<ScpIcon>& type);

    /// "Atlas/Type[Icon]", or `Icon` alone.
    std::string GetAssetKey() const;

    uint32_t KEY = 0;
    /// The atlas's name; empty when `Icon` is a whole asset key.
    std::string Type;
    /// The sprite's name in the atlas, or its asset key.
    std::string Icon;
};

} // namespace orrin
