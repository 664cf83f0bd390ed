/*
 * Makes this level's boss once, on the first frame the soldier stands strictly past the trigger x,
 * then runs the base frame.
 */
#include "game/inGame/BossLevel.h"

#include "game/inGame/ObjManager.h"

namespace game {

void BossLevel::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm1", 3700);
}

void BossLevel::onframe(rt::Event& e) {
    if (soldierX() > fight_.triggerX && !hasboss) {
        hasboss = true;
        (*objm.*fight_.makeBoss)(fight_.bossX, fight_.bossY);
        lockForBoss();
    }
    BaseLevel::onframe(e);
}

}  // namespace game
