#pragma once

#include <vector>

#include "sound/Adsr.h"
#include "sound/AudioBuffer.h"
#include "sound/Oscillator.h"
#include "sound/music/NoteSequence.h"

namespace contentgen {

// A subtractive synth voice: detuned oscillators, a sub octave, a low-pass
// filter opened by an envelope, and delayed vibrato.
class Instrument {
public:
    struct Patch {
        Oscillator::Wave wave = Oscillator::Wave::Saw;
        double pulseWidth = 0.5;
        int unison = 1;
        double detuneCents = 0;  // spread of the unison voices
        double subLevel = 0;     // a sine an octave below
        Adsr amp;
        double cutoffHz = 6000;
        double cutoffEnvHz = 0;  // added at the note's start, dying away
        double cutoffDecay = 0.2;
        double resonance = 0.707;
        double vibratoHz = 5.5;
        double vibratoCents = 0;
        double vibratoDelay = 0.25;
        double gateFraction = 0.9;  // of a note's written length, so repeats re-attack
    };

    static Patch lead();
    static Patch bass();
    static Patch pad();
    static Patch pluck();
    static Patch organ();

    explicit Instrument(const Patch& patch) : patch_(patch) {}

    // Mixes the notes into `out`, note beats turned into seconds by beatSeconds.
    void play(AudioBuffer& out, const std::vector<Note>& notes, double beatSeconds, double gain) const;

private:
    AudioBuffer renderNote(int midi, double gateSeconds) const;
    // The pitch ratio of the vibrato at t seconds into a note.
    double vibratoAt(double t) const;

    Patch patch_;
};

}  // namespace contentgen
