/*
 * Keeps one process-wide table from qualified class name to a no-argument factory and an "is a"
 * test. Lookups answer null or false for unknown names, and define replaces any earlier entry
 * under the same name.
 */
#include "ApplicationDomain.h"

namespace rt {

ApplicationDomain& ApplicationDomain::currentDomain() {
    // A function-local static, so the table exists before any RT_REGISTER_CLASS initializer in
    // another file calls into it, whatever the order of static initialization.
    static ApplicationDomain domain;
    return domain;
}

bool ApplicationDomain::hasDefinition(const std::string& name) const {
    return definitions_.find(name) != definitions_.end();
}

const ClassDefinition* ApplicationDomain::getDefinition(const std::string& name) const {
    auto it = definitions_.find(name);
    return it == definitions_.end() ? nullptr : &it->second;
}

ObjectPtr ApplicationDomain::make(const std::string& name) const {
    const ClassDefinition* def = getDefinition(name);
    // A definition whose make is empty also yields null, rather than calling an empty
    // std::function, which would throw std::bad_function_call.
    return def && def->make ? def->make() : nullptr;
}

bool ApplicationDomain::isInstance(const Object* object, const std::string& name) const {
    const ClassDefinition* def = getDefinition(name);
    return object && def && def->isInstance && def->isInstance(*object);
}

void ApplicationDomain::define(const std::string& name, ClassDefinition definition) {
    definitions_[name] = std::move(definition);
}

void ApplicationDomain::undefine(const std::string& name) { definitions_.erase(name); }

}  // namespace rt
