#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/Object.h"

namespace rt {

// A class definition: how to make an instance with no arguments, and the
// "is a" test for instances of the class or of a class derived from it.
struct ClassDefinition {
    std::function<ObjectPtr()> make;
    std::function<bool(const Object&)> isInstance;
};

// The table of classes by qualified name ("UI.GameTitle", "inGame.Level3",
// "Body3", "Lr2"). Game classes register from their own source file; library
// symbols register when the content is loaded.
class ApplicationDomain {
public:
    static ApplicationDomain& currentDomain();

    bool hasDefinition(const std::string& name) const;
    // Null when the name is not defined.
    const ClassDefinition* getDefinition(const std::string& name) const;
    // A new instance, or null when the name is not defined.
    ObjectPtr make(const std::string& name) const;
    // False for a null object and for an unknown name.
    bool isInstance(const Object* object, const std::string& name) const;

    // Defines or replaces a class.
    void define(const std::string& name, ClassDefinition definition);
    void undefine(const std::string& name);

    template <class T>
    void defineClass(const std::string& name) {
        define(name, ClassDefinition{[] { return std::static_pointer_cast<Object>(std::make_shared<T>()); },
                                     [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }});
    }

private:
    std::map<std::string, ClassDefinition, std::less<>> definitions_;
};

// Registers a C++ class under a qualified name at start-up, one line per class:
//   RT_REGISTER_CLASS("UI.GameTitle", GameTitle)
#define RT_REGISTER_CLASS_CONCAT2(a, b) a##b
#define RT_REGISTER_CLASS_CONCAT(a, b) RT_REGISTER_CLASS_CONCAT2(a, b)
#define RT_REGISTER_CLASS(qualifiedName, Type)                                                  \
    namespace {                                                                                 \
    const bool RT_REGISTER_CLASS_CONCAT(registered_, __LINE__) = [] {                           \
        ::rt::ApplicationDomain::currentDomain().defineClass<Type>(qualifiedName);             \
        return true;                                                                            \
    }();                                                                                        \
    }

}  // namespace rt
