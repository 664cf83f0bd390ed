#pragma once

#include <memory>

#include "DisplayObjectContainer.h"

namespace rt {

// A container that can act as a button (buttonMode).
class Sprite : public DisplayObjectContainer {
public:
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool value) { buttonMode_ = value; }

private:
    bool buttonMode_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace rt
