#pragma once

#include <string>

#include "engine/base/strings/Format.h"

namespace orrin {

enum class RedDotType {
    None,
    /// A plain dot.
    Normal,
    /// A dot with the count.
    Number,
};

/// Names a node of the badge tree, and says what its badge looks like.
struct RedDotDefine {
    /// The definition with `expand` in the place of the path's "{0}". The type `None` keeps this one's.
    template <class T>
    RedDotDefine DynamicExpansion(const T& expand, RedDotType redDotType = RedDotType::None,
                                  std::string aasKey = {}) const {
        return {Format(PATH, expand), redDotType == RedDotType::None ? TYPE : redDotType, std::move(aasKey)};
    }

    /// Segments with dots between them.
    std::string PATH;
    RedDotType TYPE = RedDotType::None;
    /// The key of a badge template; empty for the default one.
    std::string CustomAASKey{};
};

} // namespace orrin
