#pragma once

#include "game/inGame/BaseLevel.h"

namespace game {

// Level 8: won as soon as the soldier is past x 2840.
class Level8 : public BaseLevel {
protected:
    void finalInit() override;
    void onframe(rt::Event& e) override;
};

}  // namespace game
