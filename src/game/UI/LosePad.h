#pragma once

#include "game/UI/LevelEndPad.h"

namespace game {

// Shown over a lost level: going on starts the same level again. Opening it
// re-reads the progress as last saved.
class LosePad : public LevelEndPad {
public:
    LosePad();

protected:
    void goOn() override;
};

}  // namespace game
