#include "game/inGame/inGameObjs/enimys/bosses/Boss4.h"

namespace game {

namespace {

constexpr double kUnusedHalfSize = 12;
constexpr std::int32_t kWaitFrames = 60;

}  // namespace

Boss4::Boss4() {
    atRect.setRect(0, 0, kUnusedHalfSize, kUnusedHalfSize);
    actionFunc = {[this] { wait(); }, [this] { attack(); }, [this] { shoot(); }, [this] { run(); }};
    wait();
}

void Boss4::wait() {
    vx = 0;
    vy = 0;
    waitFor(kWaitFrames);
}

void Boss4::attackAction() {}

void Boss4::shoot() {}

void Boss4::shootAction() {}

void Boss4::run() {}

void Boss4::runAction() {}

}  // namespace game
