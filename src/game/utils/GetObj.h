#pragma once

#include <memory>
#include <string>

#include "runtime/core/Object.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

// Authored and game classes by qualified name ("UI.GameTitle", "Body3", "Lr2").
// A null domain means the current one. An unknown name gives null or false,
// never an error; nothing is cached.
class GetObj {
public:
    GetObj() = delete;

    // A new instance made with no arguments.
    static rt::ObjectPtr byName(const std::string& name, const rt::ApplicationDomain* domain = nullptr);
    // byName, as T; null also when the class is not a T.
    template <class T>
    static std::shared_ptr<T> byNameAs(const std::string& name, const rt::ApplicationDomain* domain = nullptr) {
        return std::dynamic_pointer_cast<T>(byName(name, domain));
    }
    static const rt::ClassDefinition* toClass(const std::string& name,
                                              const rt::ApplicationDomain* domain = nullptr);
    // The "is a" test: the named class or one derived from it. False for null.
    static bool fitClass(const rt::Object* obj, const std::string& name,
                         const rt::ApplicationDomain* domain = nullptr);
};

}  // namespace game
