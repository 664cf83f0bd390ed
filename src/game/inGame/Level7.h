#pragma once

#include "game/inGame/BaseLevel.h"

namespace game {

// Level 7: won as soon as the soldier is past x 1702.
class Level7 : public BaseLevel {
protected:
    void finalInit() override;
    void onframe(rt::Event& e) override;
};

}  // namespace game
