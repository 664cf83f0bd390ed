#pragma once

#include "game/inGame/BaseLevel.h"

namespace game {

// Level 4: the boss fight starts once the soldier passes x 3513.
class Level4 : public BaseLevel {
public:
    // The boss has been made.
    bool hasboss = false;

protected:
    void finalInit() override;
    void onframe(rt::Event& e) override;
};

}  // namespace game
