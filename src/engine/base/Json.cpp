/*
 * Reads JSON into a tree that light value handles point into, and writes JSON as a growing string.
 * A document parses its text once; each handle holds the document and one node, and its accessors
 * check the node's kind before they touch it. A mismatch throws a `FormatError` that names the
 * source and the path to the node. The writer keeps a single flag that decides whether the next
 * token needs a comma.
 */
#include "engine/base/Json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/JsonDepth.h"
#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

using Node = nlohmann::ordered_json;

constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";
// Subscripted by `Kind` in `Expect`, so the order has to match that enumeration.
constexpr std::string_view k_KindNames[] = {"null", "true or false", "a number", "a text", "an array", "an object"};

const Node& NodeOf(const void* node) {
    return *static_cast<const Node*>(node);
}

/// A value does not carry its path; the rare error searches for it instead.
std::optional<std::string> PathTo(const Node& target, const Node& from) {
    // Nodes are compared by address, not by value, since equal values may stand in several places.
    if (&from == &target) {
        return std::string();
    }
    if (!from.is_structured()) {
        return std::nullopt;
    }
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(target, item.value())) {
            // The path is put together on the way back out: in {"a":[5,6]} the 6 gives "[1]", then
            // ".a[1]", and `Place` drops the leading dot.
            return from.is_array() ? fmt::format("[{}]{}", item.key(), *rest) : fmt::format(".{}{}", item.key(), *rest);
        }
    }
    return std::nullopt;
}

/// JSON has no numbers for these, so they are written as texts, which `AsNumber` takes back.
constexpr std::string_view k_NotANumber = "NaN";
constexpr std::string_view k_Infinity = "Infinity";
constexpr std::string_view k_MinusInfinity = "-Infinity";

std::optional<double> NonFiniteNamed(std::string_view name) {
    using Limits = std::numeric_limits<double>;
    if (name == k_NotANumber) {
        return Limits::quiet_NaN();
    }
    if (name == k_Infinity) {
        return Limits::infinity();
    }
    if (name == k_MinusInfinity) {
        return -Limits::infinity();
    }
    return std::nullopt;
}

template <class Real>
std::string RealToken(Real value) {
    if (!std::isfinite(value)) {
        return fmt::format("\"{}\"", std::isnan(value) ? k_NotANumber : value > 0 ? k_Infinity : k_MinusInfinity);
    }
    std::string token = fmt::format("{}", value);
    // A whole value such as 2 is formatted as "2" and becomes "2.0", so it reads back as a real
    // and not an integer. A form like "1e+20" already shows that and stays as it is.
    return token.find_first_of(".e") == token.npos ? token + ".0" : token;
}

} // namespace

struct JsonDocument::Tree {
    Node root;
};

JsonDocument::JsonDocument(std::string_view text, std::string source)
    : m_Source(std::move(source)), m_Tree(std::make_unique<Tree>()) {
    if (text.starts_with(k_ByteOrderMark)) {
        text.remove_prefix(k_ByteOrderMark.size());
    }
    // Blank text is no error here: the root stays null, its default.
    if (text.find_first_not_of(" \t\r\n") == text.npos) {
        return;
    }
    // This has to precede the parse, so that text with a reported problem never reaches the
    // parser.
    if (const std::optional<std::string> problem = JsonShapeProblem(text, k_MaxJsonValues)) {
        throw FormatError(fmt::format("{}: {}", m_Source, *problem));
    }
    try {
        m_Tree->root = Node::parse(text);
    } catch (const Node::exception& error) {
        const std::string_view problem = error.what();
        // The library's messages open with a bracketed tag, "[json.exception...] ", which is cut
        // off up to and including the space.
        throw FormatError(fmt::format("{}: {}", m_Source, problem.substr(problem.find("] ") + 2)));
    }
}

// Defined here because destroying the `unique_ptr` needs the complete `Tree`.
JsonDocument::~JsonDocument() = default;

// The handle points into this document and its tree, so it must not outlive them.
JsonValue JsonDocument::root() const {
    return {*this, &m_Tree->root};
}

JsonValue::Kind JsonValue::kind() const {
    const Node& node = NodeOf(m_Node);
    if (node.is_number()) {
        return Kind::Number;
    }
    switch (node.type()) {
        case Node::value_t::boolean:
            return Kind::Bool;
        case Node::value_t::string:
            return Kind::Text;
        case Node::value_t::array:
            return Kind::Array;
        case Node::value_t::object:
            return Kind::Object;
        default:
            return Kind::Null;
    }
}

bool JsonValue::AsBool() const {
    Expect(Kind::Bool);
    return NodeOf(m_Node).get<bool>();
}

int64_t JsonValue::AsInteger(int64_t min, int64_t max) const {
    Expect(Kind::Number);
    const Node& node = NodeOf(m_Node);
    // An unsigned node above the int64 range would turn negative in `get<int64_t>`: 2^63 would
    // pass as the smallest int64. It is therefore compared unsigned first. A number written as 3.0
    // is stored as a float and refused.
    const bool isTooBig = node.is_number_unsigned() && std::cmp_greater(node.get<uint64_t>(), max);
    if (!node.is_number_integer() || isTooBig || node.get<int64_t>() < min || node.get<int64_t>() > max) {
        Fail(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return node.get<int64_t>();
}

uint64_t JsonValue::AsUnsigned(uint64_t max) const {
    Expect(Kind::Number);
    const Node& node = NodeOf(m_Node);
    // The parser stores every whole number without a minus sign as unsigned, so this test also
    // turns away negative and fractional numbers.
    if (!node.is_number_unsigned() || node.get<uint64_t>() > max) {
        Fail(fmt::format("expected a whole number from 0 to {}", max));
    }
    return node.get<uint64_t>();
}

double JsonValue::AsNumber() const {
    // Only the three names for non-finite values are taken as text; any other text falls through
    // to `Expect`, which reports the wrong kind.
    if (kind() == Kind::Text) {
        if (const std::optional<double> nonFinite = NonFiniteNamed(AsText())) {
            return *nonFinite;
        }
    }
    Expect(Kind::Number);
    return NodeOf(m_Node).get<double>();
}

const std::string& JsonValue::AsText() const {
    Expect(Kind::Text);
    return NodeOf(m_Node).get_ref<const std::string&>();
}

size_t JsonValue::size() const {
    Expect(Kind::Array);
    return NodeOf(m_Node).size();
}

JsonValue JsonValue::operator[](size_t index) const {
    // `size` also checks that this is an array, so indexing any other kind fails there.
    if (index >= size()) {
        Fail(fmt::format("expected at least {} elements", index + 1));
    }
    return {*m_Document, &NodeOf(m_Node)[index]};
}

// Empty only when the key is absent; a member whose value is null is still found.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    Expect(Kind::Object);
    const Node& node = NodeOf(m_Node);
    const auto member = node.find(key);
    return member == node.end() ? std::nullopt : std::optional(JsonValue(*m_Document, &*member));
}

JsonValue JsonValue::Get(std::string_view key) const {
    const std::optional<JsonValue> member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *member;
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const {
    Expect(Kind::Object);
    // The ordered node type keeps members as a sequence, so they are visited in the order of the
    // text.
    for (const auto& [key, value] : NodeOf(m_Node).get_ref<const Node::object_t&>()) {
        visit(key, {*m_Document, &value});
    }
}

std::string JsonValue::Place() const {
    const std::string path = PathTo(NodeOf(m_Node), NodeOf(m_Document->root().m_Node)).value_or("");
    return path.empty() ? m_Document->source()
                        : fmt::format("{}: {}", m_Document->source(), path.substr(path[0] == '.'));
}

void JsonValue::Fail(std::string_view problem) const {
    throw FormatError(fmt::format("{}: {}", Place(), problem));
}

void JsonValue::Expect(Kind expected) const {
    if (kind() != expected) {
        Fail(fmt::format("expected {}, not {}", At(k_KindNames, expected), At(k_KindNames, kind())));
    }
}

// The key goes out as a text, with a comma if one is due; clearing the flag then keeps a comma
// from landing between the colon and the value.
void JsonWriter::Key(std::string_view key) {
    Text(key);
    m_Text += ':';
    m_NeedsComma = false;
}

void JsonWriter::Integer(int64_t value) {
    Token(fmt::to_string(value));
}

void JsonWriter::Unsigned(uint64_t value) {
    Token(fmt::to_string(value));
}

void JsonWriter::Number(float value) {
    Token(RealToken(value));
}

void JsonWriter::Number(double value) {
    Token(RealToken(value));
}

void JsonWriter::Text(std::string_view value) {
    // Dumping a node does the quoting and escaping. Invalid UTF-8 is replaced by U+FFFD, where the
    // default handler would throw.
    Token(Node(value).dump(-1, ' ', false, Node::error_handler_t::replace));
}

void JsonWriter::Token(std::string_view token) {
    // Every token but a closing bracket passes here. Writing an array of 1 and 2 gives "[", "1",
    // ",2", "]": `Open` clears the flag, the 1 sets it, and the 2 finds it set.
    if (std::exchange(m_NeedsComma, true)) {
        m_Text += ',';
    }
    m_Text += token;
}

void JsonWriter::Open(char bracket) {
    Token({&bracket, 1});
    m_NeedsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Appended directly, as a comma must not precede a closing bracket; whatever follows the
    // closed value does need one.
    m_Text += bracket;
    m_NeedsComma = true;
}

} // namespace orrin::engine
