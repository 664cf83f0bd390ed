#pragma once

#include "image/Colour.h"
#include "image/Point.h"
#include "image/Sketch.h"

namespace contentgen {

// Things flying apart, for blasts, breaks and hits. `t` runs from 0 (the
// moment it starts) to 1 (its end, when nothing of it is left); the pieces
// of one burst keep their places from frame to frame.
class Burst {
public:
    struct Spray {
        int pieces;
        double reach;       // how far the pieces get, in pixels
        double size;        // of a piece at the start
        double spread;      // degrees either side of `heading`
        double heading;     // degrees; 0 is +x
        double fall = 0;    // pixels they drop by the end
        Colour colour;
    };

    // A ball of fire that swells, brightens at its heart and fades to smoke.
    static void fireball(Sketch& s, Point centre, double radius, double t);
    // Dark smoke rising and thinning.
    static void smoke(Sketch& s, Point centre, double radius, double t);
    // Chunks thrown out along `heading`, tumbling and falling.
    static void debris(Sketch& s, Point centre, const Spray& spray, double t);
    // Thin streaks radiating out.
    static void sparks(Sketch& s, Point centre, const Spray& spray, double t);

private:
    // The same scatter for every frame of a burst: the i-th of n in [0, 1).
    static double scatter(int i, int n);
};

}  // namespace contentgen
