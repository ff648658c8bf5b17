// Any JSON text, as content, records and answers from the servers are: parsed, walked through every accessor, and
// written again. What the writer writes, the reader must read back to the same text.
#include "engine/base/json/Json.h"

#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Source = "input.json";

// Tries the exact types before the floating one, so large integers keep all their digits:
// 9223372036854775808 is one too many for int64_t but fits uint64_t. An error from AsNumber is not
// caught here and reaches the caller.
void WriteNumber(JsonValue number, JsonWriter& writer) {
    int64_t integer = 0;
    uint64_t natural = 0;
    if (Parses<FormatError>([&] { integer = number.AsInteger(); })) {
        writer.Integer(integer);
    } else if (Parses<FormatError>([&] { natural = number.AsUnsigned(); })) {
        writer.Unsigned(natural);
    } else {
        writer.Number(number.AsNumber());
    }
}

void Write(JsonValue value, JsonWriter& writer) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            writer.Null();
            break;
        case JsonValue::Kind::Bool:
            writer.Bool(value.AsBool());
            break;
        case JsonValue::Kind::Number:
            WriteNumber(value, writer);
            break;
        case JsonValue::Kind::Text:
            writer.Text(value.AsText());
            break;
        case JsonValue::Kind::Array:
            writer.BeginArray();
            for (size_t i = 0; i < value.size(); ++i) {
                Write(value[i], writer);
            }
            writer.EndArray();
            break;
        case JsonValue::Kind::Object:
            writer.BeginObject();
            value.ForEachMember([&](const std::string& key, JsonValue member) {
                // Only the kinds are compared, not the values.
                Check(value.Get(key).kind() == member.kind(), "a member is found by its key");
                writer.Key(key);
                // Recursion goes as deep as the text nests.
                Write(member, writer);
            });
            writer.EndObject();
            break;
    }
}

// The values are used only while `document` lives; what leaves is the writer's text.
std::string Rewrite(std::string_view text) {
    const JsonDocument document(text, std::string(k_Source));
    JsonWriter writer;
    Write(document.root(), writer);
    return writer.text();
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    std::string written;
    if (!Parses<FormatError>([&] { written = Rewrite(AsText(input)); })) {
        return;
    }
    // Compared with the first rewrite, not with the input, whose spacing may differ. This second
    // pass stands outside Parses, so a FormatError on the writer's own output escapes as a
    // failure.
    Check(Rewrite(written) == written, "written JSON reads back as it was");
    // Parsed anew because Rewrite's document is gone; the same text has already parsed once.
    const JsonDocument document(AsText(input), std::string(k_Source));
    Parses<FormatError>([&] { document.root().Fail("the check of an error's path"); });
}

} // namespace orrin::fuzz
