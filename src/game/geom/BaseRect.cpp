/*
 * Box tests compare the centres' absolute gaps with the summed half sizes on each axis, and
 * Overlap holds both so hitAnother can copy them into HitedInfo together with the signed centre
 * offset.
 */
#include "game/geom/BaseRect.h"

#include <cmath>

namespace game {

namespace {

struct Overlap {
    double ax;
    double ay;
    double aw;
    double ah;

    // Centres 0 and 3 with half widths 1 and 2 give ax 3 and aw 3, which is no hit, since touching
    // boxes miss.
    Overlap(const BaseRect& a, const BaseRect& b)
        : ax(std::fabs(a.x - b.x)), ay(std::fabs(a.y - b.y)), aw(a.hw + b.hw), ah(a.hh + b.hh) {}

    bool hit() const { return ax < aw && ay < ah; }
};

}  // namespace

BaseRect::BaseRect(double x, double y, double hw, double hh) { BaseRect::setRect(x, y, hw, hh); }

void BaseRect::setRect(double px, double py, double halfWidth, double halfHeight) {
    x = px;
    y = py;
    hw = halfWidth;
    hh = halfHeight;
}

void BaseRect::fitFrom(const BaseRect& box) {
    x = box.x;
    y = box.y;
    hw = box.hw;
    hh = box.hh;
}

const BaseRect& BaseRect::getAABB() {
    // Made once and then reused, so each call overwrites the same companion box.
    if (!cloRec) cloRec = std::make_unique<BaseRect>();
    cloRec->fitFrom(*this);
    return *cloRec;
}

BaseRect BaseRect::clone() const { return BaseRect(x, y, hw, hh); }

void BaseRect::hitAnother(const BaseRect& box, HitedInfo& info) const {
    const Overlap overlap(*this, box);
    info.hit = overlap.hit();
    if (!info.hit) return;
    info.ax = overlap.ax;
    info.ay = overlap.ay;
    info.aw = overlap.aw;
    info.ah = overlap.ah;
    // Signed, this box's centre minus the other's, unlike the absolute gaps ax and ay.
    info.tx = x - box.x;
    info.ty = y - box.y;
}

bool BaseRect::justHitAhother(const BaseRect& box) const { return Overlap(*this, box).hit(); }

bool BaseRect::ifHitAnother(const BaseRect& box) const { return justHitAhother(box); }

bool BaseRect::hitPoint(double px, double py) const { return std::fabs(x - px) < hw && std::fabs(y - py) < hh; }

}  // namespace game
