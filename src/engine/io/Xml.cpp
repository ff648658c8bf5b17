#include "engine/io/Xml.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/io/InputLimits.h"

namespace orrin::engine {

/// The document's text in document order, in which the text inside any element is one run.
struct XmlInnerTexts {
    struct Run {
        const void* node;
        size_t begin;
        size_t end;
    };

    std::string_view Of(const void* node) const {
        const auto run = std::ranges::lower_bound(runs, node, std::less<>(), &Run::node);
        return std::string_view(text).substr(run->begin, run->end - run->begin);
    }

    std::string text;
    /// Of each element and of the document, by node.
    std::vector<Run> runs;
};

namespace {

/// XML's white space, of which a text made only is not kept.
constexpr std::string_view k_Blanks = " \t\r\n";

pugi::xml_node NodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

template <class Visit>
void ForEachBelow(void* node, Visit visit) {
    NodeOf(node).find_node([&visit](pugi::xml_node below) {
        visit(below);
        return false;
    });
}

/// At least the number of nodes that parsing the text makes, and about that number for the usual document: every
/// element and CDATA section begins at a '<' that no '/' follows, every attribute holds a '=', and every text that is
/// kept follows the '>' that ends some markup, since blank ones and those outside the outermost element are not.
uint64_t MostNodesIn(std::string_view text) {
    uint64_t nodes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            nodes += !text.substr(i + 1).starts_with('/');
        } else if (text[i] == '=') {
            nodes += 1;
        } else if (text[i] == '>') {
            const size_t next = text.find_first_not_of(k_Blanks, i + 1);
            nodes += next != std::string_view::npos && text[next] != '<';
        }
    }
    return nodes;
}

/// Gathers the inner texts in one walk, which stops at an element nested too deeply.
class InnerTextGatherer final : public pugi::xml_tree_walker {
public:
    explicit InnerTextGatherer(XmlInnerTexts& innerTexts) : m_InnerTexts(innerTexts) {}

    bool begin(pugi::xml_node& document) override {
        Open(document, -1);
        return true;
    }

    bool for_each(pugi::xml_node& node) override {
        CloseFrom(depth());
        if (node.type() == pugi::node_element) {
            if (depth() >= k_MaxXmlDepth) {
                return false;
            }
            Open(node, depth());
        } else {
            m_InnerTexts.text += node.value();
        }
        return true;
    }

    void Finish() {
        CloseFrom(-1);
        std::ranges::sort(m_InnerTexts.runs, std::less<>(), &XmlInnerTexts::Run::node);
    }

private:
    struct OpenElement {
        int depth;
        size_t run;
    };

    void Open(const pugi::xml_node& element, int depth) {
        m_Open.push_back({depth, m_InnerTexts.runs.size()});
        m_InnerTexts.runs.push_back({element.internal_object(), m_InnerTexts.text.size(), 0});
    }

    /// A node at `depth` follows all that is inside the open elements at that depth or deeper.
    void CloseFrom(int depth) {
        for (; !m_Open.empty() && m_Open.back().depth >= depth; m_Open.pop_back()) {
            m_InnerTexts.runs[m_Open.back().run].end = m_InnerTexts.text.size();
        }
    }

    XmlInnerTexts& m_InnerTexts;
    std::vector<OpenElement> m_Open;
};

} // namespace

std::vector<XmlElement> XmlElement::Descendants(const char* name) const {
    std::vector<XmlElement> found;
    ForEachBelow(m_Node, [&](pugi::xml_node node) {
        if (std::string_view(node.name()) == name) {
            found.push_back(XmlElement(node.internal_object(), m_InnerTexts));
        }
    });
    return found;
}

std::vector<XmlElement> XmlElement::Children(const char* name) const {
    std::vector<XmlElement> found;
    for (const pugi::xml_node child : NodeOf(m_Node).children(name)) {
        found.push_back(XmlElement(child.internal_object(), m_InnerTexts));
    }
    return found;
}

std::optional<XmlElement> XmlElement::FirstChild(const char* name) const {
    const pugi::xml_node child = NodeOf(m_Node).child(name);
    return child ? std::optional(XmlElement(child.internal_object(), m_InnerTexts)) : std::nullopt;
}

std::string_view XmlElement::innerText() const {
    return m_InnerTexts->Of(m_Node);
}

std::string XmlElement::GetAttribute(const char* name) const {
    const pugi::xml_attribute attribute = NodeOf(m_Node).attribute(name);
    if (!attribute) {
        throw FormatError(fmt::format("An element {} has no attribute {}.", NodeOf(m_Node).name(), name));
    }
    return attribute.value();
}

struct XmlDocument::Tree : pugi::xml_document {
    XmlInnerTexts innerTexts;
};

XmlDocument::XmlDocument(std::string_view text, std::string_view source) : m_Tree(std::make_unique<Tree>()) {
    if (MostNodesIn(text) > k_MaxXmlNodes) {
        throw FormatError(fmt::format("{}: more than the {} elements, attributes and texts that an XML text may hold",
                                      source, k_MaxXmlNodes));
    }
    if (const pugi::xml_parse_result result =
            m_Tree->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !result) {
        throw FormatError(fmt::format("{}: {} at byte {}.", source, result.description(), result.offset));
    }
    InnerTextGatherer gatherer(m_Tree->innerTexts);
    if (!m_Tree->traverse(gatherer)) {
        throw FormatError(fmt::format("{}: nested more than {} levels deep", source, k_MaxXmlDepth));
    }
    gatherer.Finish();
}

XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::top() const {
    return XmlElement(m_Tree->internal_object(), &m_Tree->innerTexts);
}

} // namespace orrin::engine
