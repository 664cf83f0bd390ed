#pragma once

#include <map>
#include <string_view>

#include "sound/AudioBuffer.h"

namespace contentgen {

// A synthesised drum kit played from step patterns.
class DrumKit {
public:
    DrumKit();

    // One character a sixteenth: k kick, s snare, h closed hat, o open hat,
    // c crash, t high tom, m low tom, '.' nothing; lower case is played softer
    // than upper case; '|' and spaces are for the reader. Throws
    // std::invalid_argument for any other character.
    void play(AudioBuffer& out, std::string_view lane, double beatSeconds, double gain) const;

private:
    std::map<char, AudioBuffer> hits_;
};

}  // namespace contentgen
