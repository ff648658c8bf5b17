#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/files/ByteStream.h"
#include "engine/base/json/Json.h"

namespace orrin {

/// What a local service has been asked in this launch, as one JSON array for each call: its name, then its arguments.
/// The lines go to "LocalServices/<name>.jsonl" in the persistent folder, and the latest stay in memory too.
class CallRecord {
public:
    explicit CallRecord(std::string_view name);

    /// An argument is a text, a number or a flag, or a function that writes itself to a `JsonWriter`.
    template <class... Arguments>
    void Add(const char* call, const Arguments&... arguments) {
        JsonWriter line;
        line.BeginArray();
        line.Text(call);
        (Write(line, arguments), ...);
        line.EndArray();
        AddLine(line.text());
    }

    /// The lines since the last call of this.
    std::vector<std::string> TakeLines() { return std::exchange(m_Lines, {}); }

    template <class T>
    static void Write(JsonWriter& writer, const T& value) {
        if constexpr (std::is_invocable_v<T, JsonWriter&>) {
            value(writer);
        } else if constexpr (std::is_same_v<T, bool>) {
            writer.Bool(value);
        } else if constexpr (std::is_integral_v<T>) {
            writer.Integer(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            writer.Number(value);
        } else {
            writer.Text(value);
        }
    }

private:
    void AddLine(const std::string& line);

    /// Null when it cannot be written.
    std::unique_ptr<FileStream> m_File;
    std::vector<std::string> m_Lines;
};

} // namespace orrin
