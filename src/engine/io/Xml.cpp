#include "engine/io/Xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/Error.h"

namespace orrin::engine {
namespace {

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

} // namespace

std::vector<XmlElement> XmlElement::Descendants(const char* name) const {
    std::vector<XmlElement> found;
    ForEachBelow(m_Node, [&](pugi::xml_node node) {
        if (std::string_view(node.name()) == name) {
            found.push_back(XmlElement(node.internal_object()));
        }
    });
    return found;
}

std::vector<XmlElement> XmlElement::Children(const char* name) const {
    std::vector<XmlElement> found;
    for (const pugi::xml_node child : NodeOf(m_Node).children(name)) {
        found.push_back(XmlElement(child.internal_object()));
    }
    return found;
}

std::optional<XmlElement> XmlElement::FirstChild(const char* name) const {
    const pugi::xml_node child = NodeOf(m_Node).child(name);
    return child ? std::optional(XmlElement(child.internal_object())) : std::nullopt;
}

std::string XmlElement::innerText() const {
    std::string text;
    ForEachBelow(m_Node, [&text](pugi::xml_node node) { text += node.value(); });
    return text;
}

std::string XmlElement::GetAttribute(const char* name) const {
    const pugi::xml_attribute attribute = NodeOf(m_Node).attribute(name);
    if (!attribute) {
        throw FormatError(fmt::format("An element {} has no attribute {}.", NodeOf(m_Node).name(), name));
    }
    return attribute.value();
}

struct XmlDocument::Tree : pugi::xml_document {};

XmlDocument::XmlDocument(std::string_view text) : m_Tree(std::make_unique<Tree>()) {
    if (const pugi::xml_parse_result result =
            m_Tree->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !result) {
        throw FormatError(fmt::format("{} at byte {}.", result.description(), result.offset));
    }
}

XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::top() const {
    return XmlElement(m_Tree->internal_object());
}

} // namespace orrin::engine
