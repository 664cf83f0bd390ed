#pragma once

#include "game/inGame/BaseLevel.h"

namespace game {

// Level 9, the last: the boss fight starts on the first frame, on a single
// screen that the camera does not lock.
class Level9 : public BaseLevel {
public:
    // The boss has been made.
    bool hasboss = false;

protected:
    void finalInit() override;
    void onframe(rt::Event& e) override;
};

}  // namespace game
