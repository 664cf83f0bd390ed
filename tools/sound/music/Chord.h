#pragma once

#include <string_view>
#include <vector>

namespace contentgen {

// A chord by its symbol: a root (C, F#, Bb) and a quality ("" major, "m"
// minor, "dim", "7" dominant seventh).
class Chord {
public:
    // Throws std::invalid_argument for a symbol it does not know.
    static Chord parse(std::string_view symbol);

    // The MIDI note of a degree with the root in `octave`: 'R' root, '3' third,
    // '5' fifth, '7' seventh (the octave when the chord has none), and 'O',
    // 'T', 'F' the root, third and fifth an octave up.
    int note(char degree, int octave) const;

private:
    Chord(int rootClass, std::vector<int> intervals) : rootClass_(rootClass), intervals_(std::move(intervals)) {}

    int rootClass_;
    std::vector<int> intervals_;
};

}  // namespace contentgen
