#pragma once

#include "game/inGame/BaseLevel.h"

namespace game {

// The base of levels 1, 2, 4 and 5, whose boss fight starts once the soldier
// passes a point: the boss is made at its own place, then the camera locks on
// the screen shown and the boss music replaces the level's. The boss's death
// wins the level; the level itself does nothing more.
class BossLevel : public BaseLevel {
public:
    struct BossFight {
        // Strictly past this x the fight starts.
        double triggerX;
        void (ObjManager::*makeBoss)(double x, double y);
        double bossX;
        double bossY;
    };

    // The boss has been made.
    bool hasboss = false;

protected:
    explicit BossLevel(const BossFight& fight) : fight_(fight) {}

    void finalInit() override;
    void onframe(rt::Event& e) override;

private:
    BossFight fight_;
};

}  // namespace game
