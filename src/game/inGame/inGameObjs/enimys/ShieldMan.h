#pragma once

#include <memory>

#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

class EnmShield;

// The shield bearer: fights like the foot soldier, one bullet per attack
// within 300 pixels, and keeps its shield, an enemy of its own, in front of
// its chest. Its death kills the shield too.
class ShieldMan : public Enimy {
public:
    // Held for good: the bearer still turns it after it has left the world.
    std::shared_ptr<EnmShield> shield;

    void loopAction() override;
    // Also turns the shield the way the bearer faces.
    void render() override;
    // A run that holds its last frame for 45 render passes.
    void attack() override;
    // Also makes its shield and places it in front of its chest.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;

private:
    void holdShield();
};

}  // namespace game
