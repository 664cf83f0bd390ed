#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Symbol.h"
#include "runtime/system/ApplicationDomain.h"

namespace rt {

// A library file that cannot be used: the message is "file:line: reason".
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The symbol library: authored classes loaded from XML files (the format is
// described in content/library/README.md). All files are read before any
// reference between symbols is resolved, so symbols may use symbols of other
// files and other directories. Bitmaps are decoded at load time through
// ImageDecoder, with paths relative to the file that names them.
class Library {
public:
    // Every *.xml file of each directory, in name order; an entry so named
    // that is not a readable file (a directory, a FIFO) throws naming it.
    static Library loadDirectories(const std::vector<std::string>& directories);
    static Library loadFiles(const std::vector<std::string>& files);
    // One document held in memory; bitmap paths are relative to baseDirectory.
    static Library parse(std::string_view text, const std::string& sourceName, const std::string& baseDirectory = ".");

    // Null when no symbol has that class name.
    std::shared_ptr<const Symbol> symbol(std::string_view className) const;
    std::size_t size() const { return symbols_.size(); }
    // Every class name, in name order.
    std::vector<std::string> classNames() const;

    // Defines each symbol as a class: made by name with frame 1 built, and
    // "is a" along the symbol's declared bases (a symbol is not a sibling).
    void define(ApplicationDomain& domain) const;
    // Defines the one symbol of that class; false when there is none.
    bool define(ApplicationDomain& domain, std::string_view className) const;

private:
    struct Source;
    static ClassDefinition definitionOf(const std::string& name, const std::shared_ptr<const Symbol>& symbol);
    static Library load(const std::vector<Source>& sources);

    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
};

}  // namespace rt
