#pragma once

#include <memory>

#include "game/inGame/inGameObjs/BaseObject.h"
#include "runtime/core/XmlNode.h"

namespace game {

class Player;

// The base of every projectile that hurts the soldier. Like the soldier's,
// they are not bodies under gravity: each kind runs its own tests and any
// gravity from its loopAction, and the world moves it by its velocity. The
// firer may change the new projectile's attack, speed or velocity. A
// projectile ends in two steps: a test sets `die` (and `explode` for a hit),
// and its next loopAction shows the ending and removes it.
class EnmBlt : public BaseObject {
public:
    // It ended by hitting something: show the impact when it goes.
    bool explode = false;
    // The manager's player list, which must outlive it; only element 0 is aimed at.
    const WorldList<Player>* ps = nullptr;

    // Ends it with an impact when a solid rectangle holds its predicted
    // centre; one-way platforms let it through.
    void checkLand() override;
    // Places it at (x, y) flying at spd along `angle` (radians); its skin's
    // scale, alpha and rotation are left alone.
    virtual void resetBullet(double x, double y, double angle);
    // Ends it, without an impact, once its centre is off the screen.
    virtual void checkOutScreen();
    // Keeps the targets and takes id, at (plus the level number times the
    // attack step of the `other` record) and spd from the record.
    virtual void bltInit(const WorldList<Player>* players, const rt::XmlNode& record);
    // When its predicted box overlaps the soldier's, ends it with an impact
    // and hurts him, from the right (+1) when it is right of his centre.
    virtual void checkPlayer();

protected:
    // Element 0 of the targets; none while the list is empty.
    std::shared_ptr<Player> soldier() const;
};

}  // namespace game
