#pragma once

#include <cstddef>
#include <string>

#include "game/inGame/inGameObjs/BaseObject.h"
#include "runtime/core/XmlNode.h"

namespace game {

class Enimy;

// The base of the soldier's projectiles. They are not bodies under gravity:
// each kind runs its own tests from its loopAction, and the world only moves
// it by its velocity. A projectile ends in two steps: the frame a test finds
// an end it sets `die` (and `explode` for a hit); its next loopAction shows
// the ending and removes it.
class BaseBullet : public BaseObject {
public:
    // The enemies it can hit: the manager's enemy list, which must outlive it.
    const WorldList<Enimy>* enms = nullptr;
    // It ended by hitting something: show the impact when it goes.
    bool explode = false;
    // A label; nothing reads it.
    std::string name = "dfname";

    // The base's skin, put on top of `container` at once. Throws
    // std::invalid_argument without a container.
    void setImg(TextureArrayPtr frames, rt::SpritePtr container) override;
    // Keeps the targets and takes id, at and spd from the record.
    virtual void bulletInit(const WorldList<Enimy>* enemies, const rt::XmlNode& record);
    // Places it at (x, y) flying at spd along `angle` (radians), with its skin
    // back at scale 1, alpha 1 and rotation 0, and not yet ended.
    virtual void resetBullet(double x, double y, double angle);
    virtual void checkOutScreen();
    virtual void checkEnimy();

protected:
    // Takes the attack and speed of the kind's record in the bullet table
    // and answers the record.
    rt::XmlNode takeRecord(std::size_t index);
};

}  // namespace game
