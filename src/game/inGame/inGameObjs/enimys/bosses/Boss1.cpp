#include "game/inGame/inGameObjs/enimys/bosses/Boss1.h"

namespace game {

namespace {

constexpr double kStrikeHalfSize = 17;
constexpr std::int32_t kWaitFrames = 120;

}  // namespace

Boss1::Boss1() {
    atRect.setRect(0, 0, kStrikeHalfSize, kStrikeHalfSize);
    actionFunc = {[this] { wait(); }, [this] { defend(); }, [this] { gotoPlayer(); }, [this] { jumpAway(); },
                  [this] { shootPlayer(); }};
    wait();
}

void Boss1::wait() {
    aiCtr.tt = kWaitFrames;
    activateAction = [this] { waitAction(); };
}

void Boss1::defend() {}

void Boss1::defendAction() {}

void Boss1::gotoPlayer() {}

void Boss1::gotoPlayerAction() {}

void Boss1::jumpAway() {}

void Boss1::jumpAwayAction() {}

void Boss1::shootPlayer() {}

void Boss1::shootPlayerAction() {}

}  // namespace game
