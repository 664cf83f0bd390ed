#pragma once

#include <memory>

#include "game/utils/HitedInfo.h"

namespace game {

// An axis-aligned box kept by its centre and half sizes; the base of every
// world object. Its tests are strict: touching boxes and border points are
// outside.
//
// Construction: C++ runs only BaseRect's own setRect while the base is being
// built, so a class that overrides setRect ends its own constructor with
// `setRect(x, y, hw, hh);` to give its override the box the base stored.
//
// Not copyable: a copy of a world object's box would slice it. Use fitFrom,
// setRect or clone.
class BaseRect {
public:
    double x = 0;
    double y = 0;
    double hw = 1;
    double hh = 1;
    // Nothing reads or sets it.
    bool oneSide = false;

    explicit BaseRect(double x = 0, double y = 0, double hw = 1, double hh = 1);
    BaseRect(const BaseRect&) = delete;
    BaseRect& operator=(const BaseRect&) = delete;
    virtual ~BaseRect() = default;

    virtual void setRect(double x, double y, double hw, double hh);
    void fitFrom(const BaseRect& box);
    // The companion box, refreshed from this one; the same object every call.
    const BaseRect& getAABB();
    BaseRect clone() const;

    // Fills `info`; on a miss only `info.hit` changes.
    void hitAnother(const BaseRect& box, HitedInfo& info) const;
    bool justHitAhother(const BaseRect& box) const;
    bool ifHitAnother(const BaseRect& box) const;
    bool hitPoint(double px, double py) const;

    double top() const { return y - hh; }
    double bottom() const { return y + hh; }
    double left() const { return x - hw; }
    double right() const { return x + hw; }
    double midTop() const { return y - hh * 0.5; }
    double midBottom() const { return y + hh * 0.5; }
    double midLeft() const { return x - hw * 0.5; }
    double midRight() const { return x + hw * 0.5; }

protected:
    HitedInfo hf;
    // Made on the first getAABB unless a derived class made it before.
    std::unique_ptr<BaseRect> cloRec;
};

}  // namespace game
