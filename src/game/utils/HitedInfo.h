#pragma once

namespace game {

// What a box-against-box test found. Only `hit` is written on a miss; the
// numbers keep the last overlap.
class HitedInfo {
public:
    double ax;  // centre distance along x, never negative
    double ay;  // centre distance along y, never negative
    double aw;  // sum of the half widths: the x distance at which the boxes touch
    double ah;  // sum of the half heights
    bool hit = false;
    double tx;  // testing box's x minus the other's
    double ty;  // testing box's y minus the other's

    explicit HitedInfo(double ax = 0, double ay = 0, double aw = 0, double ah = 0, double tx = 0, double ty = 0)
        : ax(ax), ay(ay), aw(aw), ah(ah), tx(tx), ty(ty) {}

    // Contact from the side: the overlap along x is not greater than along y.
    bool sideHit() const { return !(dx() > dy()); }
    double dx() const { return aw - ax; }
    double dy() const { return ah - ay; }
};

}  // namespace game
