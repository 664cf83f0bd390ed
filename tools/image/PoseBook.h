/*
 * Maps a clip-plan frame and a stance to a Pose. pose() is the only entry point; each private
 * builder covers one act, and kneel and hover lay a stance's legs over a built pose.
 */
#pragma once

#include "image/ClipPlan.h"
#include "image/Pose.h"

namespace contentgen {

// The posture of a figure on one frame of its clip plan.
class PoseBook {
public:
    // Kneeling and Hovering replace the legs of most acts; Standing leaves them as built.
    enum class Stance { Standing, Kneeling, Hovering };

    static Pose pose(const ClipPlan::Frame& frame, Stance stance);

private:
    static Pose idle(const ClipPlan::Frame& f);
    static Pose walk(const ClipPlan::Frame& f);
    static Pose jump();
    static Pose attack(const ClipPlan::Frame& f);
    static Pose toss(const ClipPlan::Frame& f);
    static Pose strike(const ClipPlan::Frame& f);
    static Pose defend(const ClipPlan::Frame& f);
    static Pose stamp(const ClipPlan::Frame& f);
    static Pose die(const ClipPlan::Frame& f, Stance stance);
    static Pose beaten(const ClipPlan::Frame& f);
    static Pose deadWalk(const ClipPlan::Frame& f);
    static void kneel(Pose& p);
    static void hover(Pose& p, const ClipPlan::Frame& f);
};

}  // namespace contentgen
