#pragma once

#include <string>
#include <vector>

#include "sound/AudioBuffer.h"
#include "sound/music/Instrument.h"
#include "sound/music/NoteSequence.h"

namespace contentgen {

// A looping music track: an intro that ends exactly at the restart point,
// then a body that repeats from there. The player starts a new copy at the
// restart point 50 ms before the running one ends, so the body is followed by
// a 50 ms tail in which it dies away, and every section starts from rest:
// the new copy then joins without a click or a doubled beat.
class Song {
public:
    static constexpr double kTailSeconds = 0.05;

    struct Part {
        Instrument::Patch patch;
        std::vector<Note> notes;
        double gain;
    };
    struct Section {
        double beats = 0;
        std::vector<Part> parts;
        std::vector<std::string> drumLanes;
        double drumGain = 0.5;
    };

    // The beat length that fits `beats` beats between `fromSeconds` and `toSeconds`.
    static double beatFitting(double fromSeconds, double toSeconds, double beats);

    Song(double restartSeconds, double beatSeconds) : restartSeconds_(restartSeconds), beatSeconds_(beatSeconds) {}

    // Silence, then the intro up to the restart point, the body and its tail.
    // Throws std::logic_error when the intro does not fit before the restart point.
    AudioBuffer render(const Section& intro, const Section& body) const;

private:
    AudioBuffer renderSection(const Section& section, double seconds) const;

    double restartSeconds_;
    double beatSeconds_;
};

}  // namespace contentgen
