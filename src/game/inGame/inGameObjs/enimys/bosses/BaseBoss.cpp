/*
 * The bosses' shared machinery: action scheduling, entrance and exit movement, death clips and the
 * jump-away helpers. A boss's update reaches aiAction, which calls the running action's step in
 * activateAction. That step, or a clip's end in render, calls changeAction to start another. step
 * carries the phases between update and render, and leaveWhenPast alone wins the level here.
 */
#include "game/inGame/inGameObjs/enimys/bosses/BaseBoss.h"

#include <cmath>
#include <limits>

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "runtime/core/Random.h"

namespace game {

namespace {

// A dead flier's push and damping.
constexpr double kFlyOffSpeed = 0.7;
constexpr double kFlyOffFriction = 0.8;

}  // namespace

// An aiVal slot no action has set reads as NaN, so every comparison against it is false.
BaseBoss::BaseBoss() { aiVal.fill(std::numeric_limits<double>::quiet_NaN()); }

void BaseBoss::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    objm->setCntBoss(self());
}

void BaseBoss::hurt(double damage, std::int32_t type, std::int32_t direction) {
    // die is checked before Enimy::hurt, so the killing hit is recognised by die turning true
    // inside that call.
    if (die || ignoresHits()) return;
    Enimy::hurt(damage, type, direction);
    if (!die) return;
    step = 0;
    onKilled();
}

// The level ends with the boss gone; only the bar's hold on it goes.
void BaseBoss::distory() {
    // Only the boss the bar currently holds clears it.
    if (objm && objm->cntBoss.get() == this) objm->cntBoss = nullptr;
}

void BaseBoss::aiAction() {
    if (p && activateAction) activateAction();
}

void BaseBoss::changeAction() {
    const auto count = static_cast<std::int32_t>(actionFunc.size());
    if (count == 0) return;
    std::int32_t drawn = 0;
    // The draw repeats until it differs from cntAct. With 5 entries and cntAct 2, a draw of 0.47
    // gives 2 and is redrawn, and 0.9 gives 4 and is kept.
    if (count > 1) {
        do {
            drawn = static_cast<std::int32_t>(rt::mathRandom() * count);
        } while (drawn == cntAct);
    }
    cntAct = drawn;
    actionFunc[static_cast<std::size_t>(drawn)]();
}

void BaseBoss::waitAction() {
    if (aiCtr.countToTime()) changeAction();
}

void BaseBoss::waitFor(std::int32_t frames) {
    // The count restarts, so every wait lasts its full length.
    aiCtr.ct = 0;
    aiCtr.tt = frames;
    activateAction = [this] { waitAction(); };
}

void BaseBoss::halt() {
    vx = 0;
    vy = 0;
}

void BaseBoss::walkerStep(double exitX) {
    if (!die) {
        blockEnimy();
        aiAction();
    } else if (step == 1) {
        walkOff(exitX);
    }
}

void BaseBoss::walkerAi(double entranceX) {
    if (step == 0) {
        walkIn(entranceX);
    } else {
        // Qualified, so it does not dispatch back to an override that calls walkerAi, which would
        // recurse.
        BaseBoss::aiAction();
    }
}

void BaseBoss::walkIn(double entranceX) {
    move(-1);
    if (x < entranceX) step = 1;
}

bool BaseBoss::enterAndStop(double entranceX, double speed, double friction) {
    spd = speed;
    fric = friction;
    walkIn(entranceX);
    if (step == 0) return false;
    halt();
    return true;
}

void BaseBoss::walkOff(double exitX) {
    move(1);
    leaveWhenPast(exitX);
}

// Without the world's friction the pace settles at kFlyOffSpeed * kFlyOffFriction
// / (1 - kFlyOffFriction): 2.8 pixels a frame.
void BaseBoss::flyOff(double exitX) {
    spd = kFlyOffSpeed;
    fric = kFlyOffFriction;
    // Pace and damping are set on every dead frame, but it moves only in step 1.
    if (step != 1) return;
    move(1);
    vx *= fric;
    leaveWhenPast(exitX);
}

void BaseBoss::leaveWhenPast(double exitX) {
    // It leaves only when strictly past the exit.
    if (x <= exitX) return;
    DataManager::gameWin = true;
    objm->distoryObj(*this);
}

void BaseBoss::playDeathClip(std::uint32_t first, std::uint32_t last) {
    // Step 1 is reached only through the clip's end, which starts the walk-off or finale.
    if (_img->playAndStopAt(first, last)) step = 1;
}

void BaseBoss::playDeathThenLeave(std::uint32_t first, std::uint32_t last, std::uint32_t leaveFirst,
                                  std::uint32_t leaveLast) {
    if (step == 0) {
        playDeathClip(first, last);
        return;
    }
    _img->loopPlay(leaveFirst, leaveLast);
}

void BaseBoss::playShotClip(std::uint32_t first, std::uint32_t last, std::uint32_t shotFrame, bool& running,
                            const std::function<void()>& fire) {
    // The end is tested first, so fire runs on a pass that lands on shotFrame without ending the
    // clip.
    if (_img->playAndStopAt(first, last)) {
        running = false;
        changeAction();
    } else if (_img->currentFrame() == shotFrame) {
        fire();
    }
}

void BaseBoss::setOffJumpAway(std::int32_t frames, double speed) {
    aiCtr.ct = 0;
    aiCtr.tt = frames;
    // A uniform x across the locked screen's width, from its left edge.
    aiVal[0] = objm->lvRect.x + rt::mathRandom() * objm->lvRect.width;
    jump();
    spd = speed;
}

bool BaseBoss::runToJumpTarget() {
    const double target = aiVal[0];
    // Within one step of the target counts as arrived: with spd 1.4, target 500 and x 499, 1 <
    // 1.4.
    if (aiCtr.countToTime() || std::fabs(target - x) < spd) return true;
    move(x < target ? 1 : -1);
    return false;
}

// The "spd" field of that boss record.
double BaseBoss::recordSpeed(std::size_t record) { return CastData::ins().boss.data(record)["spd"].number(); }

}  // namespace game
