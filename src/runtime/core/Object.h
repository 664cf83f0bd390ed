#pragma once

#include <memory>

namespace rt {

// The root of everything that can be made by class name or shared by reference:
// display objects, sounds, screens, levels. Held by std::shared_ptr.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace rt
