#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/files/ByteStream.h"

/// For texts that may be unset. `Length` and `Bytes` count UTF-8 bytes, and throw for an unset one.
namespace orrin::StringUtils {

using OptionalText = std::optional<std::string_view>;

inline bool Equals(OptionalText txtLeft, OptionalText txtRight) {
    return txtLeft == txtRight;
}

inline int32_t Length(OptionalText value) {
    return static_cast<int32_t>(Deref(value).size());
}

inline engine::Bytes Bytes(OptionalText value) {
    const std::string_view text = Deref(value);
    return {text.begin(), text.end()};
}

inline bool IsEmpty(OptionalText data) {
    return !data || data->empty();
}

inline bool StartWith(OptionalText txtLeft, OptionalText startWith) {
    return txtLeft && startWith && txtLeft->starts_with(*startWith);
}

} // namespace orrin::StringUtils
