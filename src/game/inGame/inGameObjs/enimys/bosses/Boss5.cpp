#include "game/inGame/inGameObjs/enimys/bosses/Boss5.h"

namespace game {

namespace {

constexpr double kUnusedHalfSize = 12;
constexpr std::int32_t kWaitFrames = 60;

}  // namespace

Boss5::Boss5() {
    atRect.setRect(0, 0, kUnusedHalfSize, kUnusedHalfSize);
    actionFunc = {[this] { wait(); }, [this] { attack(); }, [this] { shoot(); }, [this] { shake(); }};
    wait();
}

void Boss5::wait() {
    vx = 0;
    vy = 0;
    waitFor(kWaitFrames);
}

void Boss5::attackAction() {}

void Boss5::shoot() {}

void Boss5::shootAction() {}

void Boss5::shake() {}

void Boss5::shakeAction() {}

void Boss5::createfire() {}

void Boss5::createcanon() {}

void Boss5::creategrenade() {}

void Boss5::createMortar() {}

void Boss5::createshake() {}

}  // namespace game
