#pragma once

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

// The laser gun's ray, 640 pixels long: tested once, on its first step,
// against every enemy, through terrain; shown until its animation has played
// once. Its damage never follows the skin.
class LazerBullet : public BaseBullet {
public:
    // The ray has been tested.
    bool used = false;
    // The ray's angle, radians.
    double rad = 0;

    LazerBullet();

    // The ray test on the first step only.
    void loopAction() override;
    // One frame of the animation; ends it on the last.
    void render() override;
    // Also keeps the angle and turns the skin to the flight.
    void resetBullet(double x, double y, double angle) override;
    // Hurts each enemy whose centre lies within the mean of its half sizes of
    // the ray, no further than the ray's end horizontally. An enemy at the
    // origin is hurt and ends the test, shielding those the walk has not
    // reached yet.
    void checkEnimy() override;
};

}  // namespace game
