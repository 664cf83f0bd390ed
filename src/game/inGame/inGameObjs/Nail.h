#pragma once

#include "game/inGame/inGameObjs/Toucher.h"

namespace game {

// A spike strip: it never moves and never goes, and offers the soldier a
// quarter of his full health on every frame he overlaps it. His protection
// after a hit decides how many of those hits land.
class Nail : public Toucher {
public:
    void toucherAction() override;
};

}  // namespace game
