/*
 * Hand grenade from record 7; the blast box's half size is the record's dmgWid. While live, fly is
 * handed the enemy test.
 */
#include "game/inGame/inGameObjs/bullets/HandGrenade.h"

#include <cstddef>

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr std::size_t kRecord = 7;
constexpr int kBlastEffect = 7;

}  // namespace

HandGrenade::HandGrenade() {
    const double halfSize = takeRecord(kRecord)["dmgWid"].number();
    dmgRec.setRect(0, 0, halfSize, halfSize);
}

void HandGrenade::loopAction() {
    if (!die) {
        fly([this] { checkEnimy(); });
        return;
    }
    // Only an explode ending shows the effect, shakes the screen and plays the sound. The blast
    // damage below runs on every removal.
    if (explode) {
        objm->createEft(kBlastEffect, x, y, 0, 1, 1, 1);
        objm->shakeScreen();
        playSnd("Boom2Snd", 1.5);
    }
    hitAround();
    objm->distoryObj(*this);
}

void HandGrenade::hitAround() { hurtCentresIn(dmgRec); }

}  // namespace game
