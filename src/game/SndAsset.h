#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/media/Sound.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

// The game's sounds by class name: one instance of every class of the sound
// list, made once when the registry is made. A listed name whose class is
// missing, or is no sound, maps to null, so it plays as silence.
class SndAsset {
public:
    using Sounds = std::map<std::string, rt::SoundPtr, std::less<>>;

    // The registry of the shipped list (sounds.xml of the content folder),
    // made on first use. The sound classes must be defined by then.
    static SndAsset& ins();

    // A registry of another list, with classes looked up in `domain` (the
    // current one when null). A list that cannot be read throws rt::XmlError.
    explicit SndAsset(const std::string& listPath, const rt::ApplicationDomain* domain = nullptr);
    SndAsset(const SndAsset&) = delete;
    SndAsset& operator=(const SndAsset&) = delete;

    const Sounds& snd() const { return sounds; }
    // Null for a name that is not listed or names no sound.
    rt::SoundPtr snd(std::string_view name) const;

private:
    void init(const std::string& listPath, const rt::ApplicationDomain* domain);

    Sounds sounds;
};

}  // namespace game
