#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

/// Compact JSON of a record with a `Describe`, or of any other kind that a field can be. Members come in listed order.
template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    Codec<T>::Write(value, writer);
    return writer.text();
}

/// Unknown keys are skipped and missing members keep their defaults. An empty text or "null" gives none; a malformed
/// one, or a member of the wrong kind, throws a `FormatError` that names `source`. Any thread.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string source = "JSON") {
    const JsonDocument document(text, std::move(source));
    std::optional<T> value;
    ReadValue(value, document.root(), {});
    return value;
}

} // namespace orrin::engine
