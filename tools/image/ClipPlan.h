#pragma once

#include <vector>

#include "image/Point.h"

namespace contentgen {

// What a clip shows on a frame: each kind draws these in its own way.
enum class Act {
    Idle,
    Walk,
    Jump,
    Attack,    // an aimed attack run; shots leave on the plan's firing frames
    Throw,
    Strike,    // a blow in close combat
    Defend,
    Rush,
    Trace,
    Stamp,
    Die,       // falls and fades: ends on the frame the body is gone
    Collapse,  // falls and stays: ends with the body at rest
    Beaten,    // a boss staggers and sinks, ready to leave
    DeadWalk,  // a beaten boss leaving
    Damaged,
    Break,     // an object coming apart; ends when it is gone
};

// The state ranges of a clip. Where ranges overlap the first listed wins, so
// a frame shared by two uses is drawn for the first of them.
class ClipPlan {
public:
    struct Range {
        int first;
        int last;
        Act act;
        Point target{};  // where the range's shots or blows go, in the clip's space
    };

    // One frame of the plan.
    struct Frame {
        Act act = Act::Idle;
        double t = 0;      // 0 on the range's first frame, 1 on its last
        double cycle = 0;  // step / range length: for loops, which go from last back to first
        int step = 0;      // frames since the range's first
        bool firing = false;
        bool beforeShot = false;  // a firing frame of the range is still to come
        double charge = 0;        // 0..1: the way from the last shot (or the range's start) to the next
        Point target{};
    };

    ClipPlan(int frames, std::vector<Range> ranges, std::vector<int> firingFrames = {});

    int frames() const { return frames_; }
    // frame counts from 1; a frame in no range is the idle frame 0.
    Frame at(int frame) const;

private:
    void findShots(const Range& r, int frame, Frame& out) const;

    int frames_;
    std::vector<Range> ranges_;
    std::vector<int> firing_;
};

}  // namespace contentgen
