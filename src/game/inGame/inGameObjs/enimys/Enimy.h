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

protected:
    // Enemies are not held inside the level's bounds.
    void checkLvRect() override {}
    // This enemy as a shared handle, for the lists and the boss bar.
    std::shared_ptr<Enimy> self();
};

}  // namespace game
