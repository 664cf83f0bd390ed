#pragma once

#include "game/inGame/BaseLevel.h"

namespace game {

// Level 6: won as soon as the soldier is past x 3391.
class Level6 : public BaseLevel {
protected:
    void finalInit() override;
    void onframe(rt::Event& e) override;
};

}  // namespace game
