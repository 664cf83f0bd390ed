#pragma once

#include <memory>
#include <string>

#include "runtime/media/Mixer.h"
#include "runtime/system/ApplicationDomain.h"

namespace rt {

// Sound classes: a class name whose instances are Sounds of one WAV file.
class SoundClass {
public:
    // Decodes wavPath once and defines className in the domain: make() gives
    // a new Sound sharing the decoded audio, and the "is a" test is true for
    // Sounds of that class only. A missing or bad file throws SoundFileError
    // (file and reason) and leaves the name undefined, so a lookup of it then
    // gives null; the caller decides whether that is fatal.
    static void define(ApplicationDomain& domain, const std::string& className, const std::string& wavPath,
                       std::shared_ptr<Mixer> mixer = Mixer::shared());
};

}  // namespace rt
