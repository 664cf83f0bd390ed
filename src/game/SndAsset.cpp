/*
 * Builds the sound registry from a list file: init reads the class names and stores the sound
 * found for each one, and snd looks a name up without inserting it.
 */
#include "game/SndAsset.h"

#include <filesystem>

#include "game/utils/GetObj.h"
#include "runtime/content/ContentPaths.h"
#include "runtime/content/SoundLibrary.h"

namespace game {

SndAsset& SndAsset::ins() {
    // A function-local static, so the list is read on the first call rather than at program start.
    static SndAsset instance((std::filesystem::path(rt::ContentPaths::contentDir()) / "sounds.xml").string());
    return instance;
}

SndAsset::SndAsset(const std::string& listPath, const rt::ApplicationDomain* domain) { init(listPath, domain); }

rt::SoundPtr SndAsset::snd(std::string_view name) const {
    auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second;
}

void SndAsset::init(const std::string& listPath, const rt::ApplicationDomain* domain) {
    // A name listed twice is looked up twice but keeps a single entry.
    for (const std::string& name : rt::SoundLibrary::classNames(listPath))
        sounds[name] = GetObj::byNameAs<rt::Sound>(name, domain);
}

}  // namespace game
