#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Prelude.h"

namespace orrin::engine {

class JsonDocument;

/// A read-only view of one value; valid while its document lives. Asking for the wrong kind throws a `FormatError` that
/// names the file and the field.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }

    bool AsBool() const;
    /// Exact; throws for a fraction or a value outside [min, max].
    int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    uint64_t AsUnsigned(uint64_t max = UINT64_MAX) const;
    /// Also takes the texts "NaN", "Infinity" and "-Infinity", as `JsonWriter` writes them.
    double AsNumber() const;
    const std::string& AsText() const;

    /// The length of an array.
    size_t size() const;
    JsonValue operator[](size_t index) const;

    /// A member that an object may have.
    std::optional<JsonValue> Find(std::string_view key) const;
    /// A member that an object must have.
    JsonValue Get(std::string_view key) const;
    /// Visits an object's members in file order.
    void ForEachMember(const std::function<void(const std::string& key, JsonValue value)>& visit) const;

    /// "file: path.to[3].field", or the file alone for the root.
    std::string Place() const;
    /// Throws `FormatError`: "file: path.to[3].field: problem".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonDocument;

    JsonValue(const JsonDocument& document, const void* node) : m_Document(&document), m_Node(node) {}

    void Expect(Kind expected) const;

    const JsonDocument* m_Document;
    const void* m_Node;
};

/// A parsed text. Any thread, so content can be parsed off the main one.
class JsonDocument : NonCopyable {
public:
    /// Skips a byte-order mark; a blank text reads as null. Throws `FormatError` for a malformed one. `source` is the
    /// file's name for error messages.
    explicit JsonDocument(std::string_view text, std::string source = "JSON");
    ~JsonDocument();

    JsonValue root() const;
    const std::string& source() const { return m_Source; }

private:
    struct Tree;

    std::string m_Source;
    std::unique_ptr<Tree> m_Tree;
};

/// Writes compact JSON, putting the commas in.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    /// Names the next value of an object.
    void Key(std::string_view key);

    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    /// The shortest form that reads back the same. JSON has no NaN or infinity: they are written as the texts "NaN",
    /// "Infinity" and "-Infinity", which `JsonValue::AsNumber` reads back.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);

    const std::string& text() const { return m_Text; }

private:
    void Token(std::string_view token);
    void Open(char bracket);
    void Close(char bracket);

    std::string m_Text;
    bool m_NeedsComma = false;
};

} // namespace orrin::engine
