/*
 * Decodes a WAV once at the mixer's rate, then registers a class whose factory makes Sounds
 * sharing that data and whose test matches Sounds by class name.
 */
#include "SoundClass.h"

#include "runtime/media/Sound.h"
#include "runtime/media/WavReader.h"

namespace rt {

void SoundClass::define(ApplicationDomain& domain, const std::string& className, const std::string& wavPath,
                        std::shared_ptr<Mixer> mixer) {
    // Decoding at the mixer's rate lets the Sound constructor's rate check pass; if decoding
    // throws, the define below is never reached.
    auto data = std::make_shared<const SoundData>(WavReader::readFile(wavPath, mixer->sampleRate()));
    domain.define(className,
                  ClassDefinition{[className, data, mixer]() -> ObjectPtr {
                                      return std::make_shared<Sound>(className, data, mixer);
                                  },
                                  [className](const Object& o) {
                                      auto* sound = dynamic_cast<const Sound*>(&o);
                                      return sound && sound->className() == className;
                                  }});
}

}  // namespace rt
