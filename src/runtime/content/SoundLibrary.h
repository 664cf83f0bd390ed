#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/media/Mixer.h"
#include "runtime/system/ApplicationDomain.h"

namespace rt {

// Defines the sound classes named by a sound list, each from the WAV file
// <soundDir>/<name>.wav.
//
// The list is an XML document whose root holds `num` (how many entries to
// read) and repeated `cls` elements (one class name each); the first `num`
// of them are read, a later entry of the same name redefining the earlier.
// White space around a name is ignored.
class SoundLibrary {
public:
    // A sound whose file is missing or cannot be decoded is reported (standard
    // error and the trace log) and its name left undefined, so the game still
    // starts, looks it up as null and plays it as silence. A list that cannot
    // be read or parsed throws XmlError naming the file.
    static void load(const std::string& listPath, const std::string& soundDir,
                     ApplicationDomain& domain = ApplicationDomain::currentDomain(),
                     std::shared_ptr<Mixer> mixer = Mixer::shared());

    // The names of a sound list, in order, repeats included. A list that
    // cannot be read or parsed throws XmlError naming the file.
    static std::vector<std::string> classNames(const std::string& listPath);

    // The shipped list (sounds.xml of the content folder) over the generated
    // sound folder (sounds/ of the generated folder).
    static void loadShipped();
};

}  // namespace rt
