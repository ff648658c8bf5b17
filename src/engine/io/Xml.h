#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Prelude.h"

namespace orrin::engine {

struct XmlInnerTexts;

/// A view of one element; valid while its document lives.
class XmlElement {
public:
    /// The elements of that name at any depth below this one, in document order.
    std::vector<XmlElement> Descendants(const char* name) const;
    std::vector<XmlElement> Children(const char* name) const;
    std::optional<XmlElement> FirstChild(const char* name) const;

    /// All the text inside it, that of its descendants too. Takes no longer for an element with much inside.
    std::string_view innerText() const;
    /// Throws `FormatError` when it has none.
    std::string GetAttribute(const char* name) const;

private:
    friend class XmlDocument;

    XmlElement(void* node, const XmlInnerTexts* innerTexts) : m_Node(node), m_InnerTexts(innerTexts) {}

    void* m_Node;
    const XmlInnerTexts* m_InnerTexts;
};

/// A parsed text. Entities that a document declares itself are not expanded.
class XmlDocument : NonCopyable {
public:
    /// Throws `FormatError` that names the `source`, also for more nodes than `k_MaxXmlNodes` or nesting deeper than
    /// `k_MaxXmlDepth`.
    XmlDocument(std::string_view text, std::string_view source);
    ~XmlDocument();

    /// The parent of the outermost element.
    XmlElement top() const;

private:
    struct Tree;

    std::unique_ptr<Tree> m_Tree;
};

} // namespace orrin::engine
