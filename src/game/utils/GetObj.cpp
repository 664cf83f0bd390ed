/*
 * Each lookup goes to an application domain, the one passed or else the current one, which makes
 * an instance, gives a definition or tests an object's class by that name.
 */
#include "game/utils/GetObj.h"

namespace game {

namespace {
const rt::ApplicationDomain& domainOrCurrent(const rt::ApplicationDomain* domain) {
    return domain ? *domain : rt::ApplicationDomain::currentDomain();
}
}  // namespace

rt::ObjectPtr GetObj::byName(const std::string& name, const rt::ApplicationDomain* domain) {
    return domainOrCurrent(domain).make(name);
}

const rt::ClassDefinition* GetObj::toClass(const std::string& name, const rt::ApplicationDomain* domain) {
    return domainOrCurrent(domain).getDefinition(name);
}

bool GetObj::fitClass(const rt::Object* obj, const std::string& name, const rt::ApplicationDomain* domain) {
    return domainOrCurrent(domain).isInstance(obj, name);
}

}  // namespace game
