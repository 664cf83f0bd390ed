#pragma once

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// The gunner: stands where it was placed and, while on screen, fires bursts of three aimed bullets.
class ShootMan : public Enimy {
public:
    // Also gives the attack timer its 30 render passes.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
};

}  // namespace game
