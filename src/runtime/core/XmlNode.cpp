/*
 * Implements the read-only element view over a shared parsed document. Lookups walk pugixml
 * sibling lists and wrap each hit in a new XmlNode that shares the document. A miss gives a null
 * pugi node, which every accessor treats as empty. lineAt builds a sorted list of newline offsets
 * once and uses it to turn byte offsets into line numbers for location() and parse errors.
 */
#include "XmlNode.h"

#include <algorithm>

#include "Number.h"
#include "ShownWord.h"

namespace rt {

int XmlSourceDocument::lineAt(std::ptrdiff_t offset) const {
    if (!newlines_) {
        newlines_.emplace();
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            newlines_->push_back(at);
    }
    auto before = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
    return 1 + static_cast<int>(std::lower_bound(newlines_->begin(), newlines_->end(), before) - newlines_->begin());
}

XmlNode::XmlNode(std::shared_ptr<const XmlSourceDocument> doc, pugi::xml_node node)
    : doc_(std::move(doc)), node_(node) {}

std::string XmlNode::name() const { return node_ ? node_.name() : ""; }

XmlNode XmlNode::child(std::string_view name, std::size_t index) const {
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) {
        // Only element children count, so text and comments are skipped. index counts down over
        // matches only; a null node_ has no first child, so the loop does nothing.
        if (c.type() != pugi::node_element || name != c.name()) continue;
        if (index == 0) return XmlNode(doc_, c);
        --index;
    }
    // The empty result still carries the document pointer.
    return XmlNode(doc_, pugi::xml_node());
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> out;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (name.empty() || name == c.name()) out.emplace_back(doc_, c);
    }
    return out;
}

std::size_t XmlNode::count(std::string_view name) const {
    std::size_t n = 0;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name()) ++n;
    return n;
}

std::string XmlNode::text() const { return node_ ? node_.child_value() : ""; }

std::string XmlNode::attribute(std::string_view name) const {
    std::string key(name);
    // pugixml needs a NUL-terminated name, hence the copy into key; a missing attribute gives an
    // empty value.
    return node_ ? node_.attribute(key.c_str()).value() : "";
}

double XmlNode::number() const { return parseNumber(text()); }

std::int32_t XmlNode::toInt() const { return rt::toInt(number()); }

std::string XmlNode::location() const {
    // A default-constructed node has no document and a missing child has no pugi node; both give
    // "?".
    if (!doc_ || !node_) return "?";
    return shownPath(doc_->name) + ":" + std::to_string(doc_->lineAt(node_.offset_debug()));
}

}  // namespace rt
