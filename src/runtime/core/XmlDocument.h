#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "XmlNode.h"

namespace rt {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A parsed XML document. Parsing failures throw XmlError naming the source,
// the line and the reason.
class XmlDocument {
public:
    static XmlDocument parse(std::string_view text, std::string sourceName);
    static XmlDocument loadFile(const std::string& path);

    XmlNode root() const;
    const std::string& sourceName() const { return *sourceName_; }

private:
    XmlDocument() = default;
    std::shared_ptr<XmlSourceDocument> doc_;
    std::shared_ptr<std::string> sourceName_;
};

}  // namespace rt
