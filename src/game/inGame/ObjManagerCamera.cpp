#include "game/inGame/ObjManager.h"

// The camera: it moves the world container over the level, keeps lvRect and
// screenRect, shakes the picture, and runs the render pass.
namespace game {

void ObjManager::finalInit() {}
void ObjManager::render() {}
void ObjManager::ctnPosiUpdate() {}
void ObjManager::shakeScreen() {}
void ObjManager::smaleShakeScreen(double) {}
void ObjManager::lockCurrentScreen() {}
void ObjManager::unlockScreen() {}

}  // namespace game
