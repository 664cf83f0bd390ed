/*
 * Reads the class names of a sound list and defines each name as a sound class backed by the WAV
 * file of that name in the sound directory. classNames parses the list, load defines its names in
 * order through SoundClass with the given domain and mixer, and loadShipped points load at the
 * content and generated folders.
 */
#include "SoundLibrary.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "ContentPaths.h"
#include "runtime/core/ShownWord.h"
#include "runtime/core/Trace.h"
#include "runtime/core/XmlDocument.h"
#include "runtime/media/SoundClass.h"
#include "runtime/media/SoundFileError.h"

namespace rt {

namespace {

// XML text is read with the white space around it ignored, so a list may be
// laid out over several lines.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void SoundLibrary::load(const std::string& listPath, const std::string& soundDir, ApplicationDomain& domain,
                        std::shared_ptr<Mixer> mixer) {
    for (const std::string& name : classNames(listPath)) {
        // A name "jump" with soundDir "snd" gives the path snd/jump.wav.
        const std::string path = (std::filesystem::path(soundDir) / (name + ".wav")).string();
        try {
            SoundClass::define(domain, name, path, mixer);
        } catch (const SoundFileError& e) {
            // Only SoundFileError is caught, so one bad sound leaves the rest of the list loading;
            // any other exception leaves load.
            Trace::warn("sound " + shownWord(name) + " plays as silence: " + shownPath(e.file()) + ": " + e.reason());
        }
    }
}

std::vector<std::string> SoundLibrary::classNames(const std::string& listPath) {
    const XmlNode root = XmlDocument::loadFile(listPath).root();
    const std::vector<XmlNode> entries = root.children("cls");
    // A negative num reads nothing, and a num past the entries is cut to their count: num 5 over 3
    // cls elements reads 3.
    const auto count = std::min(static_cast<std::size_t>(std::max(0, root["num"].toInt())), entries.size());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(trimmed(entries[i].text()));
    return names;
}

void SoundLibrary::loadShipped() {
    load((std::filesystem::path(ContentPaths::contentDir()) / "sounds.xml").string(),
         (std::filesystem::path(ContentPaths::generatedDir()) / "sounds").string());
}

}  // namespace rt
