#pragma once

#include <span>
#include <vector>

#include "engine/text/layout/TextCharacter.h"

namespace orrin::engine {

/// Where the lines of a text may end: by the Unicode rules, except that Korean keeps its words whole.
class LineBreaks {
public:
    void Find(std::span<const TextCharacter> characters);

    bool IsAllowedAfter(size_t index) const;

private:
    std::vector<unsigned> m_Codes;
    std::vector<char> m_Breaks;
};

} // namespace orrin::engine
