#include "engine/scene/Ref.h"

#include <fmt/format.h>

#include "engine/base/Names.h"

namespace orrin::engine {

void detail::ThrowInvalidCast(const Object& object, const std::type_info& wanted) {
    throw InvalidCastError(fmt::format("{} is not a {}.", object.ToString(), TypeName(wanted)));
}

} // namespace orrin::engine
