#pragma once

#include <memory>

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

class EnmShield;

// The shield bearer: fights like the foot soldier and keeps its shield, an
// enemy of its own, in front of its chest.
class ShieldMan : public Enimy {
public:
    std::shared_ptr<EnmShield> shield;

    // Also makes its shield and places it in front of its chest.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
};

}  // namespace game
