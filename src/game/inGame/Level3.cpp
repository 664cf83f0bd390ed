#include "game/inGame/Level3.h"

#include <vector>

#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/BigFootMan.h"

RT_REGISTER_CLASS("inGame.Level3", game::Level3)

namespace game {

namespace {
constexpr double kArenaTriggerX = 6360;
const rt::Rectangle kArena(6030, 5, 800, 480);
// The heavy soldiers drop in side by side near the top of the arena.
constexpr double kHeavySoldierXs[] = {6704, 6718, 6732};
constexpr double kHeavySoldierY = 25;
}  // namespace

void Level3::finalInit() {
    BaseLevel::finalInit();
    playMusic("LvBgm1", 3700);
}

void Level3::onframe(rt::Event& e) {
    if (!hasboss) {
        if (soldierX() > kArenaTriggerX) closeArena();
    } else {
        countDownToWin();
    }
    BaseLevel::onframe(e);
}

// The camera glides onto the arena and the soldier is held inside it.
void Level3::closeArena() {
    hasboss = true;
    objm->lvRect = kArena;
    for (double x : kHeavySoldierXs) bosses.push_back(objm->createBitFootMan(makesubmv(x, kHeavySoldierY)));
}

// The frame in which the last heavy soldier leaves the list counts as the first.
void Level3::countDownToWin() {
    std::erase_if(bosses, [](const std::shared_ptr<Enimy>& heavy) { return heavy->die; });
    if (bosses.empty() && winctr.countToTime()) DataManager::gameWin = true;
}

rt::MovieClipPtr Level3::makesubmv(double x, double y) {
    auto clip = std::make_shared<rt::MovieClip>();
    clip->setX(x);
    clip->setY(y);
    return clip;
}

}  // namespace game
