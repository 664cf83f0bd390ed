/*
 * The small robot's update and drawing. loopAction tests its flags in a fixed order: dead, dying,
 * tracing, then waiting. A run ends in dying either on arrival, in gotopointAction, or when lctr
 * fires. render plays the destruct clip while dying, and loopAction turns dying into die once that
 * clip stands on its last frame. blowUp then hurts, spawns the blast, removes the robot and plays
 * the sound.
 */
#include "game/inGame/inGameObjs/enimys/SmallRobot.h"

#include <cmath>

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"

namespace game {

namespace {

// It sets out once the soldier is nearer than this.
constexpr double kWakeDistance = 300;
constexpr double kArrivalDistance = 1;
constexpr std::uint32_t kRunFirst = 21;
constexpr std::uint32_t kRunLast = 37;
constexpr std::uint32_t kIdleFirst = 1;
constexpr std::uint32_t kIdleLast = 20;
constexpr std::uint32_t kDestructFirst = 38;
constexpr std::uint32_t kDestructLast = 46;
constexpr std::int32_t kBlastEft = 9;
constexpr double kBlastVolume = 1.5;

}  // namespace

void SmallRobot::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    const double halfSize = record["dmgWid"].number();
    dmgRec.setRect(0, 0, halfSize, halfSize);
}

void SmallRobot::loopAction() {
    Enimy::loopAction();
    if (!activated) return;
    // die is tested first, so a robot shot mid-run blows up at once instead of finishing its
    // destruct clip.
    if (die) {
        blowUp();
    } else if (dying) {
        // Its own death: no hurt, so no coins and no kill.
        if (_img->currentFrame() == kDestructLast) {
            dying = false;
            die = true;
        }
    } else if (tracing) {
        if (behavAction) behavAction();
        blockEnimy();
        // lctr advances only on tracing frames, so the run's time limit counts from setting out.
        if (lctr.countToTime()) dying = true;
    } else if (p && getPlrDis() < kWakeDistance) {
        gotoPoint(p->x, p->y);
        tracing = true;
    }
}

void SmallRobot::gotopointAction() {
    // Only x is compared, whatever the y: at x 100.4 with a target x of 101, 0.6 < 1 counts as
    // arrival.
    if (std::fabs(x - movedp.x) < kArrivalDistance) {
        busy = false;
        dying = true;
        return;
    }
    // One step toward the target's side; when it overshoots, the side flips and it steps back.
    move(movedp.x > x ? 1 : -1);
}

void SmallRobot::hitAround() {
    // Only the first player can be hurt; with no list or an empty one the blast hurts nobody.
    if (!ps || ps->empty()) return;
    const std::shared_ptr<Player> soldier = ps->front();
    // The square is recentred on every call, since the robot has moved since init.
    dmgRec.x = x;
    dmgRec.y = y;
    if (dmgRec.hitPoint(soldier->x, soldier->y)) soldier->hurt(at, id, dmgRec.x > soldier->x ? 1 : -1);
}

void SmallRobot::render() {
    if (!activated) return;
    translateSkin();
    saveEftShow();
    if (dying) {
        _img->playAndStopAt(kDestructFirst, kDestructLast);
    } else if (moving) {
        _img->loopPlay(kRunFirst, kRunLast);
    } else {
        _img->loopPlay(kIdleFirst, kIdleLast);
    }
}

void SmallRobot::blowUp() {
    // Damage is dealt before removal, while the robot's position is still its own.
    hitAround();
    objm->createEft(kBlastEft, x, y + hh, 0, 1, 1, 1);
    objm->distoryObj(*this);
    playSnd("Boom1Snd", kBlastVolume);
}

}  // namespace game
