#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "game/tools/KeyInfo.h"
#include "runtime/core/Object.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "runtime/events/TouchEvent.h"

namespace game {

// The touch stick: a finger on the stick area holds A or D and W or S in the
// key table, each axis on its own, once it is more than 20 units from the
// area's origin (the stick's centre); the knob `tp` follows the finger within
// 50 units. While held, the keys are sent again every frame. Touch points are
// not told apart: the first finger that lifts or leaves releases the stick.
// Destroying it leaves held keys held; the next level resets the key table.
class TouchPad : public rt::Object {
public:
    rt::MovieClipPtr skin;
    bool touching = false;
    // The finger in the area's own coordinates, from its origin.
    double tx = std::numeric_limits<double>::quiet_NaN();
    double ty = std::numeric_limits<double>::quiet_NaN();
    // The one record every key message of the stick is sent with.
    KeyInfo keyinfo;

    TouchPad();

    // Listens on the area; its children take no touches of their own.
    virtual void init(const rt::MovieClipPtr& clip);
    virtual void touchbegin(rt::TouchEvent& e);
    virtual void touchmove(rt::TouchEvent& e);
    virtual void touchend(rt::TouchEvent& e);
    virtual void touchout(rt::TouchEvent& e);
    virtual void touchin(rt::TouchEvent& e);
    // The knob follows from the next frame on.
    virtual void activate(double x, double y);
    // Knob back to the centre; S, W, D and A released in that order.
    virtual void deactivate();
    virtual void touchingframe(rt::Event& e);
    virtual void sendKeyDown(std::uint32_t code);
    virtual void sendKeyUp(std::uint32_t code);
    virtual void destroy();

private:
    static constexpr std::uint32_t kLeft = 65;   // A
    static constexpr std::uint32_t kRight = 68;  // D
    static constexpr std::uint32_t kUp = 87;     // W
    static constexpr std::uint32_t kDown = 83;   // S
    static constexpr double kKnobReach = 50;
    static constexpr double kDeadZone = 20;
    static constexpr double kIdleAlpha = 0.25;

    rt::MovieClip& knob() const;
    void moveKnob();
    // The keys of one axis from the finger's offset (not the knob's).
    void axisKeys(double offset, std::uint32_t below, std::uint32_t above, std::uint32_t releasedFirst);
};

using TouchPadPtr = std::shared_ptr<TouchPad>;

}  // namespace game
