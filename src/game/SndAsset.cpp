#include "game/SndAsset.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "game/utils/GetObj.h"
#include "runtime/core/XmlDocument.h"
#include "runtime/platform/ContentPaths.h"

namespace game {

namespace {

// Names are read with the white space around them ignored, as the sound
// classes are defined.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

SndAsset& SndAsset::ins() {
    static SndAsset instance((std::filesystem::path(rt::ContentPaths::contentDir()) / "sounds.xml").string());
    return instance;
}

SndAsset::SndAsset(const std::string& listPath, const rt::ApplicationDomain* domain) { init(listPath, domain); }

rt::SoundPtr SndAsset::snd(std::string_view name) const {
    auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second;
}

void SndAsset::init(const std::string& listPath, const rt::ApplicationDomain* domain) {
    const rt::XmlNode sndInfo = rt::XmlDocument::loadFile(listPath).root();
    const std::vector<rt::XmlNode> entries = sndInfo.children("cls");
    const auto count = static_cast<std::size_t>(std::max(0, sndInfo["num"].toInt()));
    for (std::size_t i = 0; i < std::min(count, entries.size()); ++i) {
        const std::string name = trimmed(entries[i].text());
        sounds[name] = GetObj::byNameAs<rt::Sound>(name, domain);
    }
}

}  // namespace game
