/*
 * Names the coordinates for the type description and formats them: `Short2(3, -2)` gives "(3,-2)".
 */
#include "core/tiles/Short2.h"

#include <fmt/format.h>

#include "engine/scene/types/Describe.h"

namespace orrin {

void Short2::Describe(TypeBuilder<Short2>& type) {
    type.Field("x", &Short2::x).Field("y", &Short2::y);
}

std::string Short2::ToString() const {
    return fmt::format("({},{})", x, y);
}

} // namespace orrin
