/*
 * Keeps touch support and the input mode in one static State. setInputMode accepts only the three
 * named modes and traces and ignores anything else, and reset restores the defaults.
 */
#include "Multitouch.h"

#include "runtime/core/Trace.h"

namespace rt {

namespace {

struct State {
    bool supportsTouchEvents = false;
    std::string inputMode = std::string(Multitouch::GESTURE);
};

State& state() {
    static State current;
    return current;
}

}  // namespace

bool Multitouch::supportsTouchEvents() { return state().supportsTouchEvents; }

void Multitouch::setSupportsTouchEvents(bool supported) { state().supportsTouchEvents = supported; }

const std::string& Multitouch::inputMode() { return state().inputMode; }

void Multitouch::setInputMode(std::string_view mode) {
    if (mode != GESTURE && mode != NONE && mode != TOUCH_POINT) {
        trace("Multitouch.inputMode: unknown mode \"" + std::string(mode) + "\" ignored");
        return;
    }
    state().inputMode = std::string(mode);
}

// Assigning a fresh State restores false and "gesture".
void Multitouch::reset() { state() = State{}; }

}  // namespace rt
