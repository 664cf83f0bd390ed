#pragma once

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// The laser gun's ray, 640 pixels long: tested once, on its first step,
// against every enemy; shown until its animation has played once.
class LazerBullet : public BaseBullet {
public:
    // The ray has been tested.
    bool used = false;
    // The ray's angle, radians.
    double rad = 0;

    LazerBullet();

    // Also keeps the angle and turns the skin to the flight.
    void resetBullet(double x, double y, double angle) override;
};

}  // namespace game
