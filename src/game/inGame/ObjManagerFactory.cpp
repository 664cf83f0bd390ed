#include "game/inGame/ObjManager.h"

// The factory: the one place where world objects are made, set up and put
// into their lists.
namespace game {

void ObjManager::createLoopMovie(const rt::MovieClipPtr&) {}
void ObjManager::createEft(int, double, double, double, int, double, double) {}
void ObjManager::createPlayer(const rt::MovieClipPtr&) {}
void ObjManager::createLand(const rt::MovieClipPtr&, bool) {}
void ObjManager::createBullet1(double, double, double) {}
void ObjManager::createBullet2(double, double, double) {}
void ObjManager::createBullet3(double, double, double) {}
void ObjManager::createRocketBullet(double, double, double) {}
void ObjManager::createLazerBullet(double, double, double) {}
void ObjManager::createGrenadeBullet(double, double, double) {}
void ObjManager::createGravBullet(double, double, double) {}
void ObjManager::createHandGrenade(double, double, double) {}
std::shared_ptr<Enimy> ObjManager::createFootman(const rt::MovieClipPtr&) { return nullptr; }
void ObjManager::createThrower(const rt::MovieClipPtr&) {}
void ObjManager::createRocketMan(const rt::MovieClipPtr&) {}
std::shared_ptr<Enimy> ObjManager::createEnmRocket(double, double, double) { return nullptr; }
void ObjManager::createShieldMan(const rt::MovieClipPtr&) {}
std::shared_ptr<EnmShield> ObjManager::createEnmShield() { return nullptr; }
void ObjManager::createShootMan(const rt::MovieClipPtr&) {}
void ObjManager::createMortarMan(const rt::MovieClipPtr&) {}
void ObjManager::createFireMan(const rt::MovieClipPtr&) {}
std::shared_ptr<BigFootMan> ObjManager::createBitFootMan(const rt::MovieClipPtr&) { return nullptr; }
void ObjManager::createSmallRobot(const rt::MovieClipPtr&) {}
void ObjManager::createFlyRobot(const rt::MovieClipPtr&) {}
void ObjManager::createTank(const rt::MovieClipPtr&) {}
void ObjManager::createAirplane(const rt::MovieClipPtr&) {}
std::shared_ptr<Enimy> ObjManager::createAirBomb(double, double, double) { return nullptr; }
void ObjManager::createBunker(const rt::MovieClipPtr&) {}
void ObjManager::createDrum(const rt::MovieClipPtr&) {}
void ObjManager::createDrum2(const rt::MovieClipPtr&) {}
void ObjManager::createRobotShooter(const rt::MovieClipPtr&) {}
void ObjManager::createItemBox(const rt::MovieClipPtr&) {}
void ObjManager::createNail(const rt::MovieClipPtr&) {}
void ObjManager::createItem(int, double, double) {}
std::shared_ptr<SmallBlt> ObjManager::createEblt1(double, double, double) { return nullptr; }
std::shared_ptr<EnmGrenade> ObjManager::createEnmGre(double, double, double) { return nullptr; }
std::shared_ptr<MortarBlt> ObjManager::createMortarBlt(double, double, double) { return nullptr; }
std::shared_ptr<FireBlt> ObjManager::createEnmFire(double, double, double) { return nullptr; }
std::shared_ptr<EnmShell> ObjManager::createEnmShell(double, double, double) { return nullptr; }
void ObjManager::createCoinEft(double, double, int) {}
void ObjManager::createBoss1(double, double) {}
std::shared_ptr<EnmBlt> ObjManager::createBoss1Blt(double, double, double) { return nullptr; }
void ObjManager::createBoss2(double, double) {}
void ObjManager::createBoss3(double, double) {}
void ObjManager::createBoss4(double, double) {}
std::shared_ptr<EnmBlt> ObjManager::createGhostFire(double, double) { return nullptr; }
std::shared_ptr<EnmBlt> ObjManager::createElecLight(double, double, double) { return nullptr; }
void ObjManager::createBoss5(double, double) {}

}  // namespace game
