#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "game/geom/BPoint.h"
#include "game/inGame/inGameObjs/BaseObject.h"
#include "game/utils/Counter.h"
#include "runtime/core/XmlNode.h"
#include "runtime/geom/ColorTransform.h"

namespace game {

class Player;

// The base of every enemy kind, boss, barrel, bunker and crate, and of the
// shootable rocket: a target of the soldier's projectiles. It is set up from
// its record of an enemy table, with the level's attack bonus, and stays
// inactive until its box first overlaps the screen. Enemies are not held to
// the level's bounds. A kind's loopAction starts with this one's, its render
// calls saveEftShow, and a dead kind removes itself with distoryObj.
//
// hurt only takes health, marks the cause of death and pays the coins and the
// kill, once; the kind sees `die` in its next loopAction and plays its death.
// A kind that needs the soldier checks `p` first: it is empty until the
// player list has one.
class Enimy : public BaseObject {
public:
    // Coins paid when it is killed; 0 also means its death counts no kill.
    std::int32_t coin = 0;
    // An attack animation runs; move does nothing meanwhile.
    bool attacking = false;
    // A movement behaviour runs (walk or fly to a point).
    bool busy = false;
    // Killed by damage type 3, 5, and 6 or 8.
    bool burned = false;
    bool shocked = false;
    bool exploded = false;
    // The effect id of its hit mark.
    std::int32_t hmcNum = 105;
    // The damage type of the last hit.
    std::int32_t htgNum = 1;
    // The manager's player list, which must outlive it; element 0 is the soldier.
    const WorldList<Player>* ps = nullptr;
    // The target: the soldier.
    std::shared_ptr<Player> p;
    // The per-frame step of the running movement behaviour; empty for none.
    std::function<void()> behavAction;
    // The attack timer; the kinds set its target when an attack starts.
    Counter behavCtr;
    // The target point of the movement behaviour.
    BPoint movedp;
    // What the hit flicker writes into the skin.
    rt::ColorTransform svClTsf;
    // Full health: the record's hp.
    double thp = std::numeric_limits<double>::quiet_NaN();

    // dir: +1 right, -1 left.
    virtual void move(std::int32_t dir);
    virtual void jump();
    virtual void attack();
    virtual void turnToPlayer();
    virtual void checkActivate();
    // The distance between its centre and the soldier's.
    virtual double getPlrDis();
    virtual void gotoPoint(double x, double y);
    virtual void gotopointAction();
    virtual void flyToPoint(double x, double y);
    virtual void flytopointAction();
    // Inactive, targets the first player of the list, and takes id, hp (also
    // thp), at (plus the level number times the attack step of the `other`
    // record), df, coin, spd, hurtMc and jpow from the record.
    virtual void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record);
    // hp as a share of thp.
    virtual double cntHpPar();
    virtual void showHurtMc();
    virtual void blockEnimy();
    virtual void saveEftShow();

    // Takes the target from the player list once it has one, then checkActivate.
    void loopAction() override;
    // Nothing once dead. Takes damage less defence, at least 0.1; the killing
    // hit sets the cause by damage type (3 burned, 5 shocked, 6 and 8
    // exploded) and, when coin > 0, pays the coins and a kill with a label.
    void hurt(double damage, std::int32_t type, std::int32_t direction) override;

protected:
    // The speed a body is bounced up with when one lands on the other.
    static constexpr double kBounceSpeed = 4;

    // The skin frames of a walking kind, by state.
    struct WalkerFrames {
        std::uint32_t jump;
        std::uint32_t walkFirst;
        std::uint32_t walkLast;
        std::uint32_t runFirst;
        std::uint32_t runLast;
        std::uint32_t idleFirst;
        std::uint32_t idleLast;
    };

    // Enemies are not held inside the level's bounds.
    void checkLvRect() override {}
    // This enemy as a shared handle, for the lists and the boss bar.
    std::shared_ptr<Enimy> self();

    // The foot soldier's death, by cause: effects mirrored by the last hit's
    // direction, a death cry, then removal.
    void standardDeath();
    // One of the four death cries.
    static void playManDieSnd();
    // One frame of a walking kind's fight: the soldier cannot walk through
    // it, then pursue(range). Nothing without a target.
    void fightOnFoot(double range);
    // It goes on with its walk, or within `range` of the soldier faces him
    // and attacks, or sets out for a point up to `range` from him on its own
    // side. Needs the target.
    void pursue(double range);
    // A foot soldier's update after Enimy's: nothing while inactive; dead,
    // the standard death; alive, fightOnFoot(range).
    void footSoldierStep(double range);
    // The update of a kind that leaves a wreck (the bunker, the tank), up to
    // the wreck's removal, which each kind decides: Enimy's update; nothing
    // more while inactive; alive, it blocks the soldier, then `act`; dead,
    // `wreck` until `boomed`. Answers whether it is an active wreck.
    template <class Act, class Wreck>
    bool fightOrWreckStep(bool boomed, Act act, Wreck wreck) {
        Enimy::loopAction();
        if (!activated) return false;
        if (!die) {
            blockEnimy();
            act();
            return false;
        }
        if (!boomed) wreck();
        return true;
    }
    // Starts an attack run that holds its last frame for `holdPasses` render
    // passes; not while one runs or in the air. Answers whether it started.
    bool startAttackRun(std::int32_t holdPasses);
    // One render pass of a walking kind: the skin to its place, the flicker,
    // then the frames of the first state that holds: in the air, walking, the
    // attack run, idle. Answers the frame the attack run stepped onto, where
    // the kind fires on its firing frames; 0 when it did not step.
    std::uint32_t showWalker(const WalkerFrames& frames);
    // One render pass of the attack run over [first, last]: steps to the last
    // frame, holds it until behavCtr fires, then ends the run back on
    // `restFrame`. Answers the frame it stepped onto, 0 when it did not step.
    std::uint32_t stepAttackRun(std::uint32_t first, std::uint32_t last, std::uint32_t restFrame);
    // The same, holding the last frame until `hold` fires.
    std::uint32_t stepAttackRun(std::uint32_t first, std::uint32_t last, std::uint32_t restFrame, Counter& hold);
    // One render pass of a death animation over [first, last], held on last;
    // the death cry comes on the pass that shows the frame after first.
    void stepDeathRun(std::uint32_t first, std::uint32_t last);
    // Removes it once its skin stands on its last frame: the end of its death
    // animation, so the art must end there.
    void leaveAtLastFrame();
    // Whether its box overlaps the screen; edges that only touch do not.
    bool onScreen() const;
    // Radians from its centre to the soldier's.
    double aimAtPlayer() const;
    // x of a point `distance` pixels ahead of it, mirrored with its facing.
    double ahead(double distance) const;
    // Radians straight ahead: right only while its skin's scaleX is exactly
    // 1, so a mirrored or rescaled skin shoots left.
    double facingAngle() const;

    // What one frame of a wreck's blow-up did.
    enum class BlowUp { kGoingOn, kStarted, kEnded };
    // One frame of a wreck blowing up, timed by `timer`: the large blast at
    // the centre on its first frame, a small one at a random point of the box
    // on every tenth (with a small screen shake when `shake`); answers kEnded
    // on the frame the timer fires.
    BlowUp blowUpStep(Counter& timer, bool shake);

    // Adds its attack to a projectile it has just fired.
    template <class Shot>
    void armShot(const std::shared_ptr<Shot>& shot) const {
        if (shot) shot->at += at;
    }

    // Whether a solid rectangle holds the point.
    bool solidAt(double px, double py) const;
};

}  // namespace game
