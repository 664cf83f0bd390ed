#pragma once

#include <cstddef>

#include "game/geom/Rect.h"
#include "game/inGame/inGameObjs/LandMng.h"
#include "runtime/geom/Point.h"

namespace game {

// The terrain step of a thrown grenade, the soldier's and the enemies' alike,
// for a Base derived from BaseObject. The predicted box is stepped out of each
// solid rectangle, from the last to the first, at its feet (by grav), its head,
// its left and its right side (by 1 pixel), keeping its corrections from one
// rectangle to the next. A floor contact reverses and halves the fall and keeps
// four fifths of the sideways speed, a ceiling reverses the fall, a wall the
// sideways speed; one-way platforms act as floors only for a grenade coming
// down onto them. There is no other friction.
template <class Base>
class GrenadeBounce : public Base {
public:
    void checkLand() override {
        this->preUpdate();
        if (!this->landmng) return;
        const LandMng& terrain = *this->landmng;
        for (std::size_t i = terrain.land1.size(); i-- > 0;) bounceOffSolid(terrain.land1[i]);
        for (std::size_t i = terrain.land2.size(); i-- > 0;) bounceOffPlatform(terrain.land2[i]);
    }

private:
    // Below it a speed is taken for rest.
    static constexpr double kRestSpeed = 0.05;
    static constexpr double kFloorRebound = -0.5;
    static constexpr double kFloorGrip = 0.8;

    void bounceOffSolid(const Rect& land) {
        BaseRect& box = this->preRect;
        if (this->stepWhileInside(land, [&box] { return rt::Point(box.x, box.bottom()); },
                                  [this, &box] { box.y -= this->grav; }))
            landOn(box.y);
        if (this->stepWhileInside(land, [&box] { return rt::Point(box.x, box.top()); }, [&box] { box.y += 1; })) {
            this->y = box.y;
            this->vy *= -1;
        }
        if (this->stepWhileInside(land, [&box] { return rt::Point(box.left(), box.y); }, [&box] { box.x += 1; })) {
            this->x = box.x;
            this->vx *= -1;
        }
        if (this->stepWhileInside(land, [&box] { return rt::Point(box.right(), box.y); }, [&box] { box.x -= 1; })) {
            this->x = box.x;
            this->vx *= -1;
        }
    }

    void bounceOffPlatform(const Rect& platform) {
        BaseRect& box = this->preRect;
        const bool comesFromAbove = this->vy >= 0 && platform.hitTestPoint(box.x, box.bottom()) &&
                                    !platform.hitTestPoint(this->x, this->y + this->hh);
        if (!comesFromAbove) return;
        if (this->stepWhileInside(platform, [&box] { return rt::Point(box.x, box.bottom()); },
                                  [this, &box] { box.y -= this->grav; }))
            landOn(box.y);
    }

    void landOn(double surfaceY) {
        this->y = surfaceY;
        this->vy *= kFloorRebound;
        this->vx *= kFloorGrip;
        if (Base::getAbs(this->vy) < kRestSpeed) this->vy = 0;
        if (Base::getAbs(this->vx) < kRestSpeed) this->vx = 0;
    }
};

}  // namespace game
