#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace rt {

// A parsed document with its source text and name, for line numbers in messages.
// The text is set before the first line is asked for and then left alone: the
// line starts are found once, so a large file with many messages or symbols
// is not scanned again for each.
struct XmlSourceDocument : pugi::xml_document {
    std::string name;
    std::string text;
    int lineAt(std::ptrdiff_t offset) const;

private:
    mutable std::optional<std::vector<std::size_t>> newlines_;
};

// A read-only view of one element of a parsed document. An element that is not
// there is an empty node: its text is "", its number 0, its children empty, so
// chained lookups never fail. The node keeps its document alive.
class XmlNode {
public:
    XmlNode() = default;
    XmlNode(std::shared_ptr<const XmlSourceDocument> doc, pugi::xml_node node);

    bool exists() const { return static_cast<bool>(node_); }
    std::string name() const;

    // The index-th child element called `name` (counting from 0), or an empty node.
    XmlNode child(std::string_view name, std::size_t index = 0) const;
    XmlNode operator[](std::string_view name) const { return child(name); }
    // Child elements in document order; all of them when `name` is empty.
    std::vector<XmlNode> children(std::string_view name = {}) const;
    std::size_t count(std::string_view name) const;

    std::string text() const;
    std::string attribute(std::string_view name) const;
    // The text read as a number by parseNumber ("" gives 0).
    double number() const;
    std::int32_t toInt() const;

    // Where the element starts in its source: "file:line", for error messages.
    std::string location() const;

private:
    std::shared_ptr<const XmlSourceDocument> doc_;
    pugi::xml_node node_;
};

}  // namespace rt
