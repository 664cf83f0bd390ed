#include "game/inGame/inGameObjs/enimys/bosses/Boss2.h"

namespace game {

namespace {

constexpr double kContactHalfSize = 37;
constexpr std::int32_t kWaitFrames = 60;

}  // namespace

Boss2::Boss2() {
    atRect.setRect(0, 0, kContactHalfSize, kContactHalfSize);
    actionFunc = {[this] { wait(); }, [this] { defend(); }, [this] { gotoPlayer(); }, [this] { jumpAway(); },
                  [this] { shootPlayer(); }};
    wait();
}

void Boss2::wait() { waitFor(kWaitFrames); }

void Boss2::defend() {}

void Boss2::defendAction() {}

void Boss2::gotoPlayer() {}

void Boss2::gotoPlayerAction() {}

void Boss2::jumpAway() {}

void Boss2::jumpAwayAction() {}

void Boss2::shootPlayer() {}

void Boss2::shootPlayerAction() {}

void Boss2::smallBlt() {}

void Boss2::shell() {}

}  // namespace game
