/*
 * Parses JSON text into a tree and hands out light views of its nodes, and separately writes JSON
 * straight into a string. A document checks the shape of the text, then lets the library's event
 * parser drive a builder that fills the tree. A view holds a pointer to its document and one to
 * its node; a mismatch of kind or range ends in one function that finds the node's path and
 * throws. The writer keeps no tree, just a flag that tells whether the next token needs a comma,
 * so its calls must come in document order.
 */
#include "engine/base/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/json/JsonDepth.h"
#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

using Node = nlohmann::ordered_json;

constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";
// Indexed by `JsonValue::Kind`, so the order must match that enum.
constexpr std::string_view k_KindNames[] = {"null", "true or false", "a number", "a text", "an array", "an object"};

// Views hold untyped pointers, which keeps the library out of the header. The pointers must come
// from a `Node`, as this cast cannot check it.
const Node& NodeOf(const void* node) {
    return *static_cast<const Node*>(node);
}

/// A value does not carry its path; the rare error searches for it instead.
std::optional<std::string> PathTo(const Node& target, const Node& from) {
    // Compares addresses, not contents, since equal values may stand in several places.
    if (&from == &target) {
        return std::string();
    }
    if (!from.is_structured()) {
        return std::nullopt;
    }
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(target, item.value())) {
            // Built from the inside out: a field in the fourth element gives ".field", then
            // "[3].field", then ".list[3].field". `Place` drops the leading dot.
            return from.is_array() ? fmt::format("[{}]{}", item.key(), *rest) : fmt::format(".{}{}", item.key(), *rest);
        }
    }
    return std::nullopt;
}

/// Builds the tree as the library's own parser does, but finds a repeated key of a large object through an index
/// rather than by walking its members, so that parsing takes time in proportion to the text.
class TreeBuilder final : public nlohmann::json_sax<Node> {
public:
    explicit TreeBuilder(Node& root) : m_Root(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(std::move(value)); }
    bool start_object(size_t) override { return Open(Node::value_t::object); }
    bool start_array(size_t) override { return Open(Node::value_t::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    /// As in the library's parser, a repeated key keeps its place and takes the later value.
    bool key(string_t& key) override {
        Container& container = m_Open.back();
        Members& members = container.node->get_ref<Node::object_t&>();
        // Remembers where the coming value goes; the parser reports a key right before its value.
        m_Member = Find(container, members, key);
        if (!m_Member) {
            if (members.size() >= k_IndexedSize) {
                // Has to happen before the member is added, while the size is still its future
                // position. `Find` has already indexed the earlier members by then, so the index
                // stays complete.
                container.indexOfHash.emplace(std::hash<std::string>()(key), members.size());
            }
            // The null is a placeholder that `Place` overwrites. For a repeated key it overwrites
            // the earlier value whole, so two objects under one key are not merged.
            m_Member = &members.emplace_back(std::move(key), nullptr).second;
        }
        return true;
    }

    [[noreturn]] bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Thrown rather than answered with false, so that the message reaches the handler in the
        // constructor of `JsonDocument`.
        throw error;
    }

private:
    /// The object's own `operator[]` looks a key up.
    using Members = Node::object_t::Container;

    /// Below this many members a key is looked for among them.
    static constexpr size_t k_IndexedSize = 16;

    // An object or array that is still open. Its node lies inside its parent's storage, and the
    // pointer holds because the parent gets no new member until this one is closed.
    struct Container {
        Node* node;
        /// Of a large object: where the members of each hash of a key are.
        std::unordered_multimap<size_t, size_t> indexOfHash;
    };

    static Node* Find(Container& container, Members& members, const std::string& key) {
        if (members.size() < k_IndexedSize) {
            const auto known = std::ranges::find_if(members, [&](const auto& member) { return member.first == key; });
            return known == members.end() ? nullptr : &known->second;
        }
        // The first lookup with 16 members indexes them all; later ones find the index filled.
        if (container.indexOfHash.empty()) {
            for (size_t i = 0; i < members.size(); ++i) {
                container.indexOfHash.emplace(std::hash<std::string>()(members[i].first), i);
            }
        }
        const auto [first, last] = container.indexOfHash.equal_range(std::hash<std::string>()(key));
        // Different keys can share a hash, so the key itself is compared too.
        for (auto candidate = first; candidate != last; ++candidate) {
            if (members[candidate->second].first == key) {
                return &members[candidate->second].second;
            }
        }
        return nullptr;
    }

    /// Answers where the value went.
    template <class Value>
    Node* Place(Value&& value) {
        // With nothing open, the value is the root of the document.
        if (m_Open.empty()) {
            // The parentheses matter: with braces the library could take the value for a list and
            // wrap it in an array.
            m_Root = Node(std::forward<Value>(value));
            return &m_Root;
        }
        if (Node& container = *m_Open.back().node; container.is_array()) {
            return &container.get_ref<Node::array_t&>().emplace_back(std::forward<Value>(value));
        }
        *m_Member = Node(std::forward<Value>(value));
        return m_Member;
    }

    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(Node::value_t kind) {
        // The new container is placed before it is pushed, so `Place` still sees its parent on
        // top.
        m_Open.push_back({Place(kind), {}});
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Node& m_Root;
    std::vector<Container> m_Open;
    Node* m_Member = nullptr;
};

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
    // Formatted in its own type, so the float 0.1 gives "0.1" and not the longer digits of its
    // double.
    std::string token = fmt::format("{}", value);
    // A whole value gets ".0" so that it reads back as a real number: 5 becomes "5.0", while
    // "1e+20" stays as it is.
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
    // The tree's root starts as null, so returning here is what makes a blank text read as null.
    if (text.find_first_not_of(" \t\r\n") == text.npos) {
        return;
    }
    // Comes before parsing, so that a refused text never builds a tree.
    if (const std::optional<std::string> problem = JsonShapeProblem(text, k_MaxJsonValues)) {
        throw FormatError(fmt::format("{}: {}", m_Source, *problem));
    }
    try {
        TreeBuilder builder(m_Tree->root);
        Node::sax_parse(text, &builder);
    } catch (const Node::exception& error) {
        const std::string_view problem = error.what();
        throw FormatError(fmt::format("{}: {}", m_Source, problem.substr(problem.find("] ") + 2)));
    }
}

// Defined here because `Tree` is incomplete in the header, and the pointer needs the full type to
// delete it.
JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::root() const {
    return {*this, &m_Tree->root};
}

JsonValue::Kind JsonValue::kind() const {
    const Node& node = NodeOf(m_Node);
    // The library has separate types for signed, unsigned and real numbers; here they are one
    // kind.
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
    // Tested before the signed reads below, which would wrap: 18446744073709551615 would turn into
    // -1 and could pass the range check.
    const bool isTooBig = node.is_number_unsigned() && std::cmp_greater(node.get<uint64_t>(), max);
    // A number written with a fraction or an exponent is stored as a real one, so 5.0 is refused
    // too.
    if (!node.is_number_integer() || isTooBig || node.get<int64_t>() < min || node.get<int64_t>() > max) {
        Fail(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return node.get<int64_t>();
}

uint64_t JsonValue::AsUnsigned(uint64_t max) const {
    Expect(Kind::Number);
    const Node& node = NodeOf(m_Node);
    // The parser stores a number without a minus sign as unsigned, so -1 already fails the first
    // test.
    if (!node.is_number_unsigned() || node.get<uint64_t>() > max) {
        Fail(fmt::format("expected a whole number from 0 to {}", max));
    }
    return node.get<uint64_t>();
}

double JsonValue::AsNumber() const {
    // Any other text falls through to `Expect`, which reports it as the wrong kind.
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
    // `size` throws for anything but an array, so an object cannot be indexed by position.
    if (index >= size()) {
        Fail(fmt::format("expected at least {} elements", index + 1));
    }
    return {*m_Document, &NodeOf(m_Node)[index]};
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    Expect(Kind::Object);
    const Node& node = NodeOf(m_Node);
    const auto member = node.find(key);
    // A member that is present but null comes back as a value of kind Null, not as missing.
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
    for (const auto& [key, value] : NodeOf(m_Node).get_ref<const Node::object_t&>()) {
        visit(key, {*m_Document, &value});
    }
}

std::string JsonValue::Place() const {
    const std::string path = PathTo(NodeOf(m_Node), NodeOf(m_Document->root().m_Node)).value_or("");
    // The comparison gives 1 or 0, the number of characters to skip: ".a[3]" becomes "a[3]", while
    // "[3].a" stays whole.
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

void JsonWriter::Key(std::string_view key) {
    // Goes through `Token`, so the comma lands before the key. Clearing the flag afterwards keeps
    // one from appearing between the colon and the value.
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
    // The library adds the quotes and escapes. Bytes that are not valid UTF-8 are replaced rather
    // than making it throw.
    Token(Node(value).dump(-1, ' ', false, Node::error_handler_t::replace));
}

void JsonWriter::Token(std::string_view token) {
    // Raises the flag for the next token while testing the old one: 1, 2 and 3 in an array give
    // "1", ",2" and ",3".
    if (std::exchange(m_NeedsComma, true)) {
        m_Text += ',';
    }
    m_Text += token;
}

void JsonWriter::Open(char bracket) {
    // The bracket is itself a value and may need a comma before it, but its first element must not
    // have one.
    Token({&bracket, 1});
    m_NeedsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Added without `Token`, which would put a comma before the bracket. The flag is raised even
    // after an empty container, so that a following sibling is separated.
    m_Text += bracket;
    m_NeedsComma = true;
}

} // namespace orrin::engine
