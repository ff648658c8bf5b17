#pragma once

#include <span>
#include <string>

#include "engine/math/Rect.h"
#include "ui/text/EntryPool.h"

namespace orrin {

/// One link of a `UIAdvanceText`.
struct LinkHrefData {
    bool isActive = false;
    /// The first and the last 16-bit unit of its text, in the rewritten text.
    int startIdx = 0;
    int endIdx = 0;
    /// The link's target.
    std::string parameter;
    /// Where it can be tapped, in the text's space.
    std::vector<Rect> boxes;
};

class LinkHrefDataPool : public EntryPool<LinkHrefData> {
public:
    std::span<LinkHrefData> LinkList() { return m_Pool; }
};

} // namespace orrin
