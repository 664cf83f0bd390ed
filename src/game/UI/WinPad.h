#pragma once

#include "game/UI/LevelEndPad.h"

namespace game {

// Shown over a won level (not the last one): going on starts the next level.
// Opening it saves the progress once more.
class WinPad : public LevelEndPad {
public:
    WinPad();

protected:
    void goOn() override;
};

}  // namespace game
