#pragma once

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

}  // namespace rt
