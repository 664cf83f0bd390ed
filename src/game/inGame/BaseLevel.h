#pragma once

#include <memory>

#include "runtime/core/Object.h"

namespace game {

// The controller of one level run, the base of the level classes
// "inGame.Level1" to "inGame.Level9". The scene manager makes the level of
// the current level number by name, calls init once, and later distory.
class BaseLevel : public rt::Object {
public:
    // Builds and starts the run.
    virtual void init();
    // Tears the run down.
    virtual void distory();
};

using BaseLevelPtr = std::shared_ptr<BaseLevel>;

}  // namespace game
