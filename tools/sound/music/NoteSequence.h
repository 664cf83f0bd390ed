#pragma once

#include <string_view>
#include <vector>

namespace contentgen {

struct Note {
    double beat;   // start, in beats from the start of the section
    double beats;  // how long it is held
    int midi;
};

// Tunes written as text, one sixteenth a step (four steps a beat).
class NoteSequence {
public:
    // Tokens apart by spaces; '|' marks bars for the reader only. A token is
    // a note ("E5", "F#4", "Bb3"), notes sounding together ("D4+F4+A4"), or a
    // rest "-", then ":steps"; without it a token lasts as long as the one
    // before (the first one step). Throws std::invalid_argument on a bad token.
    static std::vector<Note> parse(std::string_view text);

    // One pattern repeated over a chord per bar ("Em C D Bm"): the pattern's
    // pitches are chord degrees (see Chord::note), as in "R:2 O:2 5+O:4".
    // Each repetition lasts as long as the pattern.
    static std::vector<Note> overChords(std::string_view progression, std::string_view pattern, int octave);

    // The pitch class (C 0 … B 11) of a note name at the start of `text`;
    // `used` gets the characters read.
    static int pitchClass(std::string_view text, std::size_t& used);
};

}  // namespace contentgen
