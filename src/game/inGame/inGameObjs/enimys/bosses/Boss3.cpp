#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"

namespace game {

namespace {

constexpr double kContactHalfSize = 12;
constexpr std::int32_t kWaitFrames = 60;

}  // namespace

Boss3::Boss3() {
    atRect.setRect(0, 0, kContactHalfSize, kContactHalfSize);
    actionFunc = {[this] { wait(); }, [this] { defend(); }, [this] { tracePlayer(); }, [this] { rush(); },
                  [this] { attack(); }};
    wait();
}

void Boss3::wait() {
    vx = 0;
    vy = 0;
    waitFor(kWaitFrames);
}

void Boss3::defend() {}

void Boss3::defendAction() {}

void Boss3::tracePlayer() {}

void Boss3::tracePlayerAction() {}

void Boss3::rush() {}

void Boss3::rushAction() {}

void Boss3::attackAction() {}

}  // namespace game
