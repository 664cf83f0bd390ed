/*
 * Builds events, and ignores preventDefault on a non-cancelable event.
 */
#include "Event.h"

namespace rt {

Event::Event(std::string_view type, bool bubbles, bool cancelable)
    : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}

void Event::preventDefault() {
    if (cancelable_) defaultPrevented_ = true;
}

}  // namespace rt
