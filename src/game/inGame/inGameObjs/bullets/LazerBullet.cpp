#include "game/inGame/inGameObjs/bullets/LazerBullet.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "game/geom/BaseLine.h"
#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr double kReach = 640;

// How near its centre a ray must pass: the mean of its half sizes.
double nearnessOf(const Enimy& enemy) { return (enemy.hw + enemy.hh) / 2; }

double distance(double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

LazerBullet::LazerBullet() { takeRecord(4); }

void LazerBullet::loopAction() {
    if (die) {
        objm->distoryObj(*this);
        return;
    }
    if (used) return;
    used = true;
    checkEnimy();
}

void LazerBullet::render() {
    if (_img->playAndStopAt(1, _img->totalFrames())) die = true;
}

void LazerBullet::resetBullet(double px, double py, double angle) {
    BaseBullet::resetBullet(px, py, angle);
    rad = angle;
    translateAngular();
}

// Near-horizontal and near-vertical rays meet infinite slopes and NaN on the
// way: every test below is written so that NaN fails it and skips the enemy.
void LazerBullet::checkEnimy() {
    BaseLine ray(0, 0);
    ray.setByLazer(x, y, rad);
    const double endX = x + std::cos(rad) * kReach;
    forEachTarget([&](Enimy& enemy) {
        const std::int32_t side = enemy.x < x ? 1 : -1;
        if (distance(x, y, enemy.x, enemy.y) < nearnessOf(enemy)) {
            enemy.hurt(at, id, side);
            return false;
        }
        const std::optional<rt::Point> foot = ray.getPointWithLine(ray.getALineAt(enemy.x, enemy.y));
        if (!foot) return true;
        if (!(getAbs(enemy.x - (endX + x) / 2) < getAbs(x - endX) / 2)) return true;
        if (!(distance(foot->x, foot->y, enemy.x, enemy.y) < nearnessOf(enemy))) return true;
        enemy.hurt(at, id, side);
        return true;
    });
}

}  // namespace game
