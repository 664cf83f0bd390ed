#pragma once

#include <string>

#include "runtime/media/SoundData.h"

namespace rt {

// Reads RIFF/WAVE files holding PCM audio, 8 or 16 bit, mono or stereo, at
// any rate from 1000 to 384000 Hz, and converts them to stereo float at the
// mixer's rate. Anything else throws SoundFileError naming the file and the
// fault; no input can make it read outside the file's bytes. A sound longer
// than any the game plays is refused before it is decoded, and running out of
// memory is reported as this file's fault.
class WavReader {
public:
    static SoundData readFile(const std::string& path, int targetSampleRate);
};

}  // namespace rt
