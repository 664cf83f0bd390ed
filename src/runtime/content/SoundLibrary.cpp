#include "SoundLibrary.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "runtime/core/Trace.h"
#include "runtime/core/XmlDocument.h"
#include "runtime/media/SoundClass.h"
#include "runtime/media/SoundFileError.h"
#include "runtime/platform/ContentPaths.h"

namespace rt {

namespace {

// XML text is read with the white space around it ignored, as the platform does.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void SoundLibrary::load(const std::string& listPath, const std::string& soundDir, ApplicationDomain& domain,
                        std::shared_ptr<Mixer> mixer) {
    const XmlNode root = XmlDocument::loadFile(listPath).root();
    const std::vector<XmlNode> entries = root.children("cls");
    const auto count = static_cast<std::size_t>(std::max(0, root["num"].toInt()));
    for (std::size_t i = 0; i < std::min(count, entries.size()); ++i) {
        const std::string name = trimmed(entries[i].text());
        const std::string path = (std::filesystem::path(soundDir) / (name + ".wav")).string();
        try {
            SoundClass::define(domain, name, path, mixer);
        } catch (const SoundFileError& e) {
            trace("sound class " + name + " left undefined, it plays as silence: " + e.what());
        }
    }
}

void SoundLibrary::loadShipped() {
    load((std::filesystem::path(ContentPaths::contentDir()) / "sounds.xml").string(),
         (std::filesystem::path(ContentPaths::generatedDir()) / "sounds").string());
}

}  // namespace rt
