#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/ScopedDefinitions.h"

#include "runtime/content/ContentPaths.h"
#include "runtime/content/Library.h"
#include "runtime/display/MovieClip.h"

// The whole symbol library as the game loads it: the shipped symbols and the
// generated frame sets, loaded once for all the content tests.
namespace content {

// A fresh load of every library file, as start-up does it.
inline rt::Library loadLibrary() {
    return rt::Library::loadDirectories({
        (std::filesystem::path(rt::ContentPaths::contentDir()) / "library").string(),
        (std::filesystem::path(rt::ContentPaths::generatedDir()) / "library").string(),
    });
}

inline const rt::Library& library() {
    static const rt::Library loaded = loadLibrary();
    return loaded;
}

// A new instance of a library symbol as class T, or null when there is no such
// symbol or it is not a T.
template <class T = rt::MovieClip>
std::shared_ptr<T> make(const std::string& className) {
    auto symbol = library().symbol(className);
    return symbol ? std::dynamic_pointer_cast<T>(symbol->instantiate()) : nullptr;
}

// Shipped symbols defined in the current domain for one test, as start-up
// defines them, so the game can make them by name; put back afterwards.
class ShippedClasses {
public:
    explicit ShippedClasses(std::vector<std::string> names) : saved_(names) {
        for (const std::string& name : names)
            if (!library().define(fixtures::ScopedDefinitions::domain(), name))
                throw std::runtime_error("the library has no symbol " + name);
    }

private:
    fixtures::ScopedDefinitions saved_;
};

}  // namespace content
