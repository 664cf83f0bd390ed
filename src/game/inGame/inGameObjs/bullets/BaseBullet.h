#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "game/inGame/inGameObjs/BaseObject.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "runtime/core/XmlNode.h"

namespace game {

// The base of the soldier's projectiles. They are not bodies under gravity:
// each kind runs its own tests from its loopAction, and the world only moves
// it by its velocity. A projectile ends in two steps: the frame a test finds
// an end it sets `die` (and `explode` for a hit); its next loopAction shows
// the ending and removes it.
//
// Targets are the live, activated enemies of `enms`; each is hurt with the
// projectile's `at`, its table id as the damage type, and the side it was hit
// from (+1 when the projectile is right of it).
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
    // Ends it with an impact when a solid rectangle holds its predicted
    // centre; one-way platforms let it through.
    void checkLand() override;
    // Keeps the targets and takes id, at and spd from the record.
    virtual void bulletInit(const WorldList<Enimy>* enemies, const rt::XmlNode& record);
    // Places it at (x, y) flying at spd along `angle` (radians), with its skin
    // back at scale 1, alpha 1 and rotation 0, and not yet ended.
    virtual void resetBullet(double x, double y, double angle);
    // Ends it, without an impact, once its centre is off the screen.
    virtual void checkOutScreen();
    // Hurts every target its predicted box overlaps, and then ends with an
    // impact if there was one.
    virtual void checkEnimy();

protected:
    // Takes the attack and speed of the kind's record in the bullet table
    // and answers the record.
    rt::XmlNode takeRecord(std::size_t index);
    // Calls visit(enemy) for every live, activated enemy, from the last to
    // the first, holding each while it is hurt; stops early when visit
    // answers false.
    template <class Visit>
    void forEachTarget(Visit visit);
    // Hurts every target its predicted box overlaps; answers whether any was.
    bool hurtOverlapped();
    // Moves `blast` to the projectile and hurts every target whose centre
    // lies strictly inside it.
    void hurtCentresIn(BaseRect& blast);
    // The second step of the end of the plain kinds: the small impact turned
    // to the flight, when it hit something, then removal.
    void removeWithImpact();
    // A frame of the plain kinds that test the enemies first, then the
    // terrain, then the screen; once ended, removeWithImpact.
    void flyEnemiesFirst();
};

template <class Visit>
void BaseBullet::forEachTarget(Visit visit) {
    if (!enms) return;
    for (std::size_t i = enms->size(); i-- > 0;) {
        // Only matters if a hurt took more than one enemy out of the list.
        if (i >= enms->size()) continue;
        const std::shared_ptr<Enimy> enemy = (*enms)[i];
        if (!enemy->activated || enemy->die) continue;
        if (!visit(*enemy)) return;
    }
}

}  // namespace game
