/*
 * A handle built from (7, 2, 3) reads "7-2-3".
 */
#include "core/containers/NonSequenceSetId.h"

#include <fmt/format.h>

namespace orrin {

std::string NonSequenceSetId::ToString() const {
    return fmt::format("{0}-{1}-{2}", SetId, Version, Index);
}

} // namespace orrin
