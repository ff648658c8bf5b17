#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// A view of one element; valid while its document lives.
class XmlElement {
public:
    /// The elements of that name at any depth below this one, in document order.
    std::vector<XmlElement> Descendants(const char* name) const;
    std::vector<XmlElement> Children(const char* name) const;
    std::optional<XmlElement> FirstChild(const char* name) const;

    /// All the text inside it, that of its descendants too.
    std::string innerText() const;
    /// Throws `FormatError` when it has none.
    std::string GetAttribute(const char* name) const;

private:
    friend class XmlDocument;

    explicit XmlElement(void* node) : m_Node(node) {}

    void* m_Node;
};

/// A parsed text. Entities that a document declares itself are not expanded.
class XmlDocument : NonCopyable {
public:
    /// Throws `FormatError`.
    explicit XmlDocument(std::string_view text);
    ~XmlDocument();

    /// The parent of the outermost element.
    XmlElement top() const;

private:
    struct Tree;

    std::unique_ptr<Tree> m_Tree;
};

} // namespace orrin::engine
