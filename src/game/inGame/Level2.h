#pragma once

#include "game/inGame/BaseLevel.h"

namespace game {

// Level 2: the boss fight starts once the soldier passes x 7964.
class Level2 : public BaseLevel {
public:
    // The boss has been made.
    bool hasboss = false;

protected:
    void finalInit() override;
    void onframe(rt::Event& e) override;
};

}  // namespace game
