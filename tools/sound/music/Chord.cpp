/*
 * Turns a chord symbol into a root pitch class and a list of intervals, then maps degree letters
 * to MIDI notes. NoteSequence::pitchClass reads the root and reports how many characters it used.
 * The rest of the symbol is the quality.
 */
#include "Chord.h"

#include <stdexcept>
#include <string>

#include "sound/music/NoteSequence.h"

namespace contentgen {

namespace {

std::vector<int> intervalsOf(std::string_view quality, std::string_view symbol) {
    if (quality.empty()) return {0, 4, 7};
    if (quality == "m") return {0, 3, 7};
    if (quality == "dim") return {0, 3, 6};
    if (quality == "7") return {0, 4, 7, 10};
    throw std::invalid_argument("unknown chord '" + std::string(symbol) + "'");
}

}  // namespace

Chord Chord::parse(std::string_view symbol) {
    std::size_t used = 0;
    const int rootClass = NoteSequence::pitchClass(symbol, used);
    return Chord(rootClass, intervalsOf(symbol.substr(used), symbol));
}

int Chord::note(char degree, int octave) const {
    // With rootClass 0 and octave 4 this gives 60.
    const int root = 12 * (octave + 1) + rootClass_;
    switch (degree) {
        case 'R': return root;
        case '3': return root + intervals_[1];
        case '5': return root + intervals_[2];
        // Chords without a seventh fall back to the octave.
        case '7': return root + (intervals_.size() > 3 ? intervals_[3] : 12);
        case 'O': return root + 12;
        case 'T': return root + 12 + intervals_[1];
        case 'F': return root + 12 + intervals_[2];
    }
    // Any other degree letter throws.
    throw std::invalid_argument(std::string("unknown chord degree '") + degree + "'");
}

}  // namespace contentgen
