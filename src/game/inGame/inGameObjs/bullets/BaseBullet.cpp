/*
 * Holds the tests shared by the soldier's projectiles: terrain, screen and enemy hits. Each test
 * sets die, and also explode for a hit, and the next loopAction shows the impact and removes the
 * projectile. The terrain and enemy tests run on preRect, the predicted box refreshed by
 * preUpdate, so they judge where the projectile is about to be.
 */
#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "game/CastData.h"
#include "game/geom/AngleFactors.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/LandMng.h"

namespace game {

namespace {

constexpr int kImpactEffect = 4;

// +1 when `from` is right of `to`; equal positions give -1.
std::int32_t sideOf(double from, double to) { return from - to > 0 ? 1 : -1; }

}  // namespace

void BaseBullet::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    BaseObject::setImg(std::move(frames), container);
    // setImg got its own copy of container, so this one can be moved on.
    BaseObject::addToCtn(std::move(container));
}

void BaseBullet::checkLand() {
    preUpdate();
    if (!landmng) return;
    // Only the solid land1 rectangles are tested, all of them with no early exit; land2 platforms
    // are never checked.
    for (std::size_t i = landmng->land1.size(); i-- > 0;) {
        if (landmng->land1[i].hitTestPoint(preRect.x, preRect.y)) die = explode = true;
    }
}

void BaseBullet::bulletInit(const WorldList<Enimy>* enemies, const rt::XmlNode& record) {
    enms = enemies;
    // The table id also serves as the damage type passed to hurt.
    id = record["id"].toInt();
    at = record["at"].number();
    spd = record["spd"].number();
}

void BaseBullet::resetBullet(double px, double py, double angle) {
    x = px;
    y = py;
    // For example, angle 0 and spd 10 give vx 10 and vy 0.
    vx = std::cos(angle) * spd;
    vy = std::sin(angle) * spd;
    // Undoes what a kind may have changed on the skin, such as GravBullet's half scale or
    // Bullet3's fade.
    skin->setScaleY(1);
    skin->setScaleX(1);
    skin->setAlpha(1);
    skin->setRotation(0);
    die = false;
    explode = false;
    // Puts the skin at the new place before the first render.
    translateSkin();
}

void BaseBullet::checkOutScreen() {
    const rt::Rectangle& screen = objm->screenRect;
    // Strict comparisons: a centre exactly on an edge stays alive.
    if (x < screen.left() || x > screen.right() || y < screen.top() || y > screen.bottom()) die = true;
}

void BaseBullet::checkEnimy() {
    if (hurtOverlapped()) die = explode = true;
}

rt::XmlNode BaseBullet::takeRecord(std::size_t index) {
    rt::XmlNode record = CastData::ins().blt.data(index);
    at = record["at"].number();
    spd = record["spd"].number();
    return record;
}

bool BaseBullet::hurtOverlapped() {
    preUpdate();
    bool hitAny = false;
    forEachTarget([this, &hitAny](Enimy& enemy) {
        // hf is overwritten for each enemy, so it only holds the last test.
        preRect.hitAnother(enemy.getAABB(), hf);
        if (hf.hit) {
            enemy.hurt(at, id, sideOf(preRect.x, enemy.x));
            hitAny = true;
        }
        // Always goes on, so every overlapped enemy is hurt, not just the first.
        return true;
    });
    return hitAny;
}

void BaseBullet::hurtCentresIn(BaseRect& blast) {
    blast.x = x;
    blast.y = y;
    forEachTarget([this, &blast](Enimy& enemy) {
        if (blast.hitPoint(enemy.x, enemy.y)) enemy.hurt(at, id, sideOf(blast.x, enemy.x));
        return true;
    });
}

void BaseBullet::flyEnemiesFirst() {
    if (die) {
        removeWithImpact();
        return;
    }
    checkEnimy();
    checkLand();
    checkOutScreen();
}

void BaseBullet::removeWithImpact() {
    // The effect is turned to the flight; for example, vx 0 and vy 5 give 90 degrees.
    if (explode) objm->createEft(kImpactEffect, x, y, std::atan2(vy, vx) * kDegreesPerRadian, 1, 1, 1);
    objm->distoryObj(*this);
}

}  // namespace game
