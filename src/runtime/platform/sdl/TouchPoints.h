#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "runtime/geom/Point.h"
#include "runtime/platform/Input.h"

namespace rt {

// The fingers on the stage. Each finger gets the lowest touch point id not in
// use. The first finger down while none is down is the primary one: it also
// acts as the mouse, so each of its touch events is followed by one mouse
// event. No other finger becomes primary until every finger is up.
class TouchPoints {
public:
    // A finger as the window system names it: its device and its number there.
    using Finger = std::pair<std::int64_t, std::int64_t>;

    // A finger already down is not begun again.
    void begin(Finger finger, Point at, std::vector<Input>& out);
    // Moves and ends of a finger that is not down are ignored.
    void move(Finger finger, Point at, std::vector<Input>& out);
    void end(Finger finger, Point at, std::vector<Input>& out);

    bool isDown(Finger finger) const { return touches_.count(finger) != 0; }

private:
    struct Touch {
        int id;
        bool primary;
    };

    int freeId() const;
    void emit(const Touch& touch, Input::Kind touchKind, Input::Kind mouseKind, Point at, std::vector<Input>& out);

    std::map<Finger, Touch> touches_;
};

}  // namespace rt
