#pragma once

#include <cstddef>

#include "game/geom/BaseRect.h"
#include "game/geom/Rect.h"
#include "game/inGame/inGameObjs/LandMng.h"
#include "game/utils/Counter.h"
#include "runtime/geom/Point.h"

namespace game {

// A thrown grenade, the soldier's and the enemies' alike, over a Base derived
// from BaseObject: a fuse, a blast box, a flight that bounces off terrain and
// a skin that spins with the sideways speed.
//
// The bounce: the predicted box is stepped out of each solid rectangle, from
// the last to the first, at its feet (by grav), its head, its left and its
// right side (by 1 pixel), keeping its corrections from one rectangle to the
// next. A floor contact reverses and halves the fall and keeps four fifths of
// the sideways speed, a ceiling reverses the fall, a wall the sideways speed;
// one-way platforms act as floors only for a grenade coming down onto them.
// There is no other friction.
template <class Base>
class ThrownGrenade : public Base {
public:
    // The fuse, in frames.
    Counter lctr{180, 0};
    // The blast box; the kind sets its half sizes and moves it to the grenade when used.
    BaseRect dmgRec;

    void checkLand() override {
        this->preUpdate();
        if (!this->landmng) return;
        const LandMng& terrain = *this->landmng;
        for (std::size_t i = terrain.land1.size(); i-- > 0;) bounceOffSolid(terrain.land1[i]);
        for (std::size_t i = terrain.land2.size(); i-- > 0;) bounceOffPlatform(terrain.land2[i]);
    }

    void render() override {
        this->translateSkin();
        this->skin->setRotation(this->skin->rotation() + this->vx * kSpinPerSpeed);
        this->_img->loopPlay(1, this->_img->totalFrames());
    }

protected:
    // One frame in flight: the fuse burns and on its last frame sets the
    // grenade off, otherwise `touch` tests the targets; then it falls,
    // bounces and tests the screen.
    template <class Touch>
    void fly(Touch touch) {
        if (lctr.countToTime()) {
            this->explode = this->die = true;
        } else {
            touch();
        }
        this->vy += this->grav;
        checkLand();
        this->checkOutScreen();
    }

private:
    // Below it a speed is taken for rest.
    static constexpr double kRestSpeed = 0.05;
    static constexpr double kFloorRebound = -0.5;
    static constexpr double kFloorGrip = 0.8;
    // Degrees of spin per pixel of sideways speed, each render.
    static constexpr double kSpinPerSpeed = 10;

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
