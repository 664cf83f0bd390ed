/*
 * Builds XmlDocument values by reading a file into memory and parsing it with pugixml. Failures
 * become XmlError messages of the form path:line: reason. The document keeps its own copy of the
 * text, so lineAt can map the parser's byte offsets back to lines.
 */
#include "XmlDocument.h"

#include <new>
#include <optional>
#include <sstream>

#include "RegularFile.h"
#include "ShownWord.h"

namespace rt {

namespace {

// Far above any table or list the game reads; a larger file is not one of ours.
constexpr std::uintmax_t kLargestDocument = 64 << 20;

}  // namespace

XmlDocument XmlDocument::parse(std::string_view text, std::string sourceName) {
    auto doc = std::make_shared<XmlSourceDocument>();
    doc->name = sourceName;
    doc->text = std::string(text);
    pugi::xml_parse_result result =
        doc->load_buffer(doc->text.data(), doc->text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        std::ostringstream msg;
        // result.offset is the byte offset pugixml gives for the error; lineAt turns it into a
        // 1-based line.
        msg << shownPath(sourceName) << ":" << doc->lineAt(result.offset) << ": " << result.description();
        throw XmlError(msg.str());
    }
    // Text that parses but holds no element, such as a lone comment, is rejected here, so root()
    // has an element to wrap.
    if (!doc->document_element()) throw XmlError(shownPath(sourceName) + ":1: no root element");
    XmlDocument out;
    out.sourceName_ = std::make_shared<std::string>(std::move(sourceName));
    out.doc_ = std::move(doc);
    return out;
}

XmlDocument XmlDocument::loadFile(const std::string& path) {
    try {
        std::string problem;
        std::optional<std::string> text = RegularFile::read(path, kLargestDocument, problem);
        if (!text) throw XmlError(shownPath(path) + ": " + problem);
        return parse(*text, path);
    } catch (const std::bad_alloc&) {
        throw XmlError(shownPath(path) + ": out of memory");
    }
}

XmlNode XmlDocument::root() const {
    return XmlNode(doc_, doc_->document_element());
}

}  // namespace rt
