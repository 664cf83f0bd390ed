#include "game/inGame/inGameObjs/enimys/FlyRobot.h"

#include <cmath>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

constexpr std::uint32_t kFlying = 1;
constexpr std::uint32_t kHovering = 2;
// Its next point: this far above the soldier, give or take kScatter each way.
constexpr double kAbove = 100;
constexpr double kScatter = 40;
// A burst needs the soldier this close in x, and this close in all.
constexpr double kBelowReach = 20;
constexpr double kBurstReach = 200;
// The burst leaves this far below the centre, straight down.
constexpr double kGunDrop = 15;
constexpr double kDown = 1.570797;
constexpr int kBlastEft = 9;
constexpr double kBlastDrop = 10;

// Frames of "flyRobotImg".
constexpr std::uint32_t kIdleFirst = 1, kIdleLast = 15;
constexpr std::uint32_t kBurstFirst = 16, kBurstLast = 29;

bool isShotFrame(std::uint32_t frame) { return frame == 16 || frame == 21 || frame == 26; }

}  // namespace

void FlyRobot::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    if (die) {
        objm->createEft(kBlastEft, x, bottom() + kBlastDrop, 0, 1, 1, 1);
        objm->distoryObj(*this);
        playSnd("Boom1Snd", 1);
        return;
    }
    aiAction();
}

void FlyRobot::aiAction() {
    if (!p) return;
    flyOrHover();
    if (std::fabs(p->x - x) < kBelowReach && getPlrDis() < kBurstReach) attack();
    // Counted from the frame the burst started.
    if (!attackable && actr.countToTime()) attackable = true;
}

void FlyRobot::flyOrHover() {
    if (step == kFlying) {
        if (!busy) {
            step = kHovering;
        } else if (behavAction) {
            behavAction();
        }
        return;
    }
    if (!wtctr.countToTime()) return;
    step = kFlying;
    const double px = p->x + rt::mathRandom() * kScatter * 2 - kScatter;
    const double py = p->y - kAbove + rt::mathRandom() * kScatter * 2 - kScatter;
    flyToPoint(px, py);
}

void FlyRobot::attack() {
    if (attacking || !attackable) return;
    attacking = true;
    attackable = false;
}

// The burst's clip plays once, a shot on each of its shot frames; it ends on
// its first frame, which the idle loop leaves for its own first.
void FlyRobot::render() {
    if (!activated) return;
    translateSkin();
    if (!attacking) {
        _img->loopPlay(kIdleFirst, kIdleLast);
    } else if (_img->playAndStopAt(kBurstFirst, kBurstLast)) {
        attacking = false;
        _img->gotoAndStop(kBurstFirst);
    } else if (isShotFrame(_img->currentFrame())) {
        objm->createEblt1(x, y + kGunDrop, kDown);
    }
}

}  // namespace game
