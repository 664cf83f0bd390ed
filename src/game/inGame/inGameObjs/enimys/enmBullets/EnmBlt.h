#pragma once

#include "game/inGame/inGameObjs/BaseObject.h"
#include "runtime/core/XmlNode.h"

namespace game {

class Player;

// The base of every projectile that hurts the soldier. Like the soldier's,
// they are not bodies under gravity: each kind runs its own tests and any
// gravity from its loopAction, and the world moves it by its velocity. The
// firer may change the new projectile's attack, speed or velocity.
class EnmBlt : public BaseObject {
public:
    // It ended by hitting something: show the impact when it goes.
    bool explode = false;
    // The manager's player list, which must outlive it; only element 0 is aimed at.
    const WorldList<Player>* ps = nullptr;

    // Places it at (x, y) flying at spd along `angle` (radians); its skin's
    // scale, alpha and rotation are left alone.
    virtual void resetBullet(double x, double y, double angle);
    virtual void checkOutScreen();
    // Keeps the targets and takes id, at (plus the level number times the
    // attack step of the `other` record) and spd from the record.
    virtual void bltInit(const WorldList<Player>* players, const rt::XmlNode& record);
    virtual void checkPlayer();
};

}  // namespace game
